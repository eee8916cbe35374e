#pragma once

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"

namespace game {

/// What a barrier collider is and which group it belongs to.
class BarrierInformation : public engine::Component {
public:
    /// The barrier group object carrying the BarrierController.
    engine::Ref<engine::GameObject> parentBarrier;
    /// Never removed, not even to clear the way on a revive.
    bool neverDestroy = false;
};

}  // namespace game
