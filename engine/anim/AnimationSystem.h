#pragma once

#include <vector>

#include "engine/core/Scene.h"

namespace engine {

class AnimationPlayer;

/// Runs every enabled clip player and animator of a scene in the frame's animation phase.
class AnimationSystem : public SceneService {
public:
    explicit AnimationSystem(Scene&) {}

    /// Players join while enabled (AnimationPlayer does it); joining and leaving take constant
    /// time, so pooled objects can switch on and off cheaply.
    void Add(AnimationPlayer* player);
    void Remove(AnimationPlayer* player);
    /// After Update, timed calls and routines; players added meanwhile run from the next frame.
    void Animate() override;

    /// Enabled players.
    std::size_t playerCount() const;

private:
    void Compact();

    std::vector<AnimationPlayer*> players_;  // in joining order; null where one left
    std::size_t holes_ = 0;
    bool animating_ = false;
};

}  // namespace engine
