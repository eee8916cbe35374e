#pragma once

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/ui/Sprite.h"

namespace game {

/// One kind of mission item: its picture and the model placed at mission item spots.
struct ListMissionsClass {
    engine::Sprite icon;
    engine::Ref<engine::GameObject> model;
};

}  // namespace game
