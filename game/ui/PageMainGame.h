#pragma once

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"

namespace game {

/// The main page with the run HUD and touch input; it sits on the main camera.
class PageMainGame : public engine::Component {
public:
    /// The object carrying the chaser.
    engine::Ref<engine::GameObject> createEnemyLeft;
};

}  // namespace game
