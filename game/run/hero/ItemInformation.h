#pragma once

#include "engine/core/Component.h"
#include "game/state/GameTypes.h"

namespace game {

/// An item spot on the track.
class ItemInformation : public engine::Component {
public:
    TypeItems typeItem = TypeItems::coin;

    /// Shows the spot's item as its segment is placed (filled by the collectibles code).
    void CallStart();
    /// Returns the spot to its state before it was placed.
    void ResetItem();
};

}  // namespace game
