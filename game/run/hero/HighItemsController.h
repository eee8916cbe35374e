#pragma once

#include "engine/core/Component.h"

namespace game {

/// The high-collectible generator of flights.
class HighItemsController : public engine::Component {
public:
    /// Takes every high item back into the pool.
    void ResetAllItems();
};

}  // namespace game
