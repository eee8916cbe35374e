#pragma once

#include <memory>

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"

namespace engine {
class Sprite;
}  // namespace engine

namespace game {

/// One kind of mission item: its picture and the model placed at mission item spots.
struct ListMissionsClass {
    std::shared_ptr<engine::Sprite> icon;
    engine::Ref<engine::GameObject> model;
};

}  // namespace game
