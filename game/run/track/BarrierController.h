#pragma once

#include "engine/core/Component.h"

namespace game {

/// The moving parts of a barrier group.
class BarrierController : public engine::Component {
public:
    /// Puts the barrier group back where it was authored.
    void ResetBarrier();
};

}  // namespace game
