#pragma once

#include <functional>
#include <vector>

#include "engine/anim/AnimationClip.h"
#include "engine/core/Component.h"

namespace engine {

/// Which clock moves a player.
enum class AnimatorUpdateMode {
    normal,        ///< scaled time: stands still at time scale 0
    unscaledTime,  ///< real frame time: keeps running during a pause (dialogs, countdowns)
};

/// Base of the components that play clips: joins the animation phase while enabled and sends
/// clip events to the components of its object.
class AnimationPlayer : public Component {
public:
    AnimatorUpdateMode updateMode = AnimatorUpdateMode::normal;

    void OnEnable() final;
    void OnDisable() final;
    void OnDestroy() override;

    /// Seconds this frame moves the player by, from its update mode's clock.
    float FrameDelta() const;
    /// Advances playback by dt seconds; the animation system calls it once a frame.
    virtual void Animate(float dt) = 0;

protected:
    virtual void OnPlayerEnable() {}
    virtual void OnPlayerDisable() {}
    /// Calls each event's operation on this object. Stops early when this player is switched
    /// off or `stillCurrent` turns false (an event started other playback).
    void SendEvents(const std::vector<const AnimationEvent*>& events,
                    const std::function<bool()>& stillCurrent);

private:
    friend class AnimationSystem;
    static constexpr std::size_t kNoSlot = static_cast<std::size_t>(-1);

    bool registered_ = false;
    std::size_t systemSlot_ = kNoSlot;  // index in the animation system's list while joined
};

}  // namespace engine
