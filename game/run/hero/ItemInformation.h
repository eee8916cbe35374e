#pragma once

#include "engine/core/Component.h"
#include "game/state/GameTypes.h"

namespace game {

/// An item spot on the track.
class ItemInformation : public engine::Component {
public:
    TypeItems typeItem = TypeItems::coin;

    /// Returns the spot to its state before it was placed.
    void ResetItem();
};

}  // namespace game
