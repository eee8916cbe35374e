#pragma once

namespace game {

/// What the loading screen needs of the segment pool, which sits above the game state: a start
/// and its progress. The pool component implements it.
class PoolProgress {
public:
    virtual ~PoolProgress() = default;
    /// Starts building.
    virtual void CallStart() = 0;
    /// Built so far, 0 to 1.
    virtual float GetPercent() const = 0;
};

}  // namespace game
