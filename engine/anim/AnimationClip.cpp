/*
 * Stores a clip's tracks and time-sorted events, works out its length and poses a tree by applying
 * each track at one moment. The building calls refuse negative or non-finite times with a warning
 * and leave the clip as it was.
 */
#include "engine/anim/AnimationClip.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"

namespace engine {
namespace {

bool IsFinite(float v) {
    return std::isfinite(v);
}

}  // namespace

AnimationClip::AnimationClip(std::string name) : name_(std::move(name)) {}

AnimationTrack& AnimationClip::AddTrack(std::string path, TrackTarget target,
                                        std::string property) {
    return tracks_.emplace_back(std::move(path), target, std::move(property));
}

AnimationClip& AnimationClip::AddEvent(float time, std::string operation) {
    if (!IsFinite(time) || time < 0) {
        Log::Warn("Animation event '", operation, "' at time ", time, " of clip '", name_,
                  "' ignored: event times are seconds from 0 on.");
        return *this;
    }
    // An event goes after those with the same time, so events sharing a moment keep the order they
    // were added in.
    auto at = std::upper_bound(events_.begin(), events_.end(), time,
                               [](float t, const AnimationEvent& e) { return t < e.time; });
    events_.insert(at, AnimationEvent{time, std::move(operation)});
    return *this;
}

float AnimationClip::length() const {
    // A set length wins even when it is 0. Otherwise keys ending at 1.2 and a last event at 1.5
    // give 1.5 seconds.
    if (length_ >= 0)
        return length_;
    float end = 0;
    for (const auto& track : tracks_)
        end = std::max(end, track.endTime());
    if (!events_.empty())
        end = std::max(end, events_.back().time);
    return end;
}

AnimationClip& AnimationClip::SetLength(float seconds) {
    if (IsFinite(seconds) && seconds >= 0) {
        length_ = seconds;
    } else {
        Log::Warn("Length ", seconds, " of clip '", name_, "' ignored.");
    }
    return *this;
}

void AnimationClip::Sample(GameObject& root, float time) const {
    for (const auto& track : tracks_)
        track.Apply(root, time);
}

void AnimationClip::Sample(GameObject& root, float time, ClipBinding& binding) const {
    for (std::size_t i = 0; i < tracks_.size(); ++i) {
        // Bones are asked for by track index, and a track without a bone is skipped while the rest
        // still apply.
        if (Transform* bone = binding.Bone(*this, i, root))
            tracks_[i].Apply(*bone, time);
    }
}

}  // namespace engine
