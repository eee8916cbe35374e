#pragma once

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "game/state/GameTypes.h"

namespace game {

/// What an obstacle collider is: how a hit on it is treated and which barrier it belongs to.
class BarrierInformation : public engine::Component {
public:
    /// On the hoverboard a side hit lets the hero ride along this obstacle instead of crashing.
    bool supportSkis = false;
    TypeBarrier typeBarrier = TypeBarrier::normal;
    /// The fall played when this obstacle ends the run.
    TypeFalling typeFalling = TypeFalling::back;
    /// A hit counts as a hit on the hero's left (right) side.
    bool isWallLeft = false;
    bool isWallRight = false;
    /// Never removed, not even to clear the way on a revive; its top counts as ground.
    bool neverDestroy = false;
    /// The barrier (carrying a BarrierController) stopped and hidden on a revive next to it.
    engine::Ref<engine::GameObject> parentBarrier;
};

}  // namespace game
