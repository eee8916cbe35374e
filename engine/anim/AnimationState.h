#pragma once

#include <string>

#include "engine/anim/ClipPlayhead.h"

namespace engine {

/// Whether a clip starts over at its end or stops there.
enum class WrapMode { once, loop };

/// One clip of a clip player with its own speed, time and wrap mode.
class AnimationState {
public:
    AnimationState(std::string name, ClipRef clip)
        : name_(std::move(name)), clip_(std::move(clip)) {}

    const std::string& name() const { return name_; }
    const ClipRef& clip() const { return clip_; }
    /// Seconds of the clip at speed 1.
    float length() const { return clip_ ? clip_->length() : 0; }

    /// Playback rate; 1 is as authored, 0 holds the pose.
    float speed = 1;
    WrapMode wrapMode = WrapMode::once;

    /// Seconds into the clip; setting it while playing jumps there.
    float time() const;
    void SetTime(float seconds);
    /// 0 at the start, 1 at the end.
    float normalizedTime() const;

private:
    friend class Animation;
    std::string name_;
    ClipRef clip_;
    ClipPlayhead playhead_;
    bool playing_ = false;
};

}  // namespace engine
