#pragma once

#include "engine/core/MathTypes.h"
#include "game/state/GameTypes.h"

namespace game {

/// What the game state needs of a HUD timer panel, whose component sits above it: its place,
/// its item, a restart and an early close. The timer panel component implements it.
class ItemPanel {
public:
    virtual ~ItemPanel() = default;
    virtual int SlotNumber() const = 0;
    virtual TypeItems ItemCode() const = 0;
    /// Starts the countdown again with a new duration range, in seconds.
    virtual void ResetTime(engine::Vector2 newTime) = 0;
    /// Closes on the next step; handleContentInput also ends the item on the hero.
    virtual void RemovePanel(bool handleContentInput) = 0;
};

}  // namespace game
