#pragma once

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"

namespace game {

/// One letter of the challenge words: the letter and the model shown at a letter spot.
struct ListChallengeClass {
    std::string value;
    engine::Ref<engine::GameObject> model;
};

}  // namespace game
