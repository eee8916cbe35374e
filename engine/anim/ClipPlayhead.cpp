/*
 * Keeps a time inside one clip and turns each advance into a pose and a list of events passed.
 * Start and SetTime mark the position fresh, so the next forward step includes events exactly
 * there; later steps leave out their starting point, so no event on a frame boundary fires twice.
 * The collected pointers lead into the clip, which the caller must keep alive while using them.
 */
#include "engine/anim/ClipPlayhead.h"

#include <algorithm>
#include <cmath>

namespace engine {
namespace {

// A huge frame on a short looping clip fires at most this many passes of events.
constexpr int kMaxPassesPerStep = 64;

}  // namespace

void ClipPlayhead::Start(ClipRef clip, float time, bool loop) {
    // Restarting the same clip keeps the bones already found.
    if (clip != clip_)
        bones_.Clear();
    clip_ = std::move(clip);
    loop_ = loop;
    // Must follow the clip's assignment, since SetTime clamps to the new clip's length.
    SetTime(time);
}

void ClipPlayhead::SetTime(float time) {
    const float len = length();
    time_ = std::isfinite(time) ? std::clamp(time, 0.0f, len) : 0.0f;
    fresh_ = true;
}

void ClipPlayhead::Collect(float from, float to, bool inclusive,
                           std::vector<const AnimationEvent*>& events) const {
    for (const AnimationEvent& e : clip_->events()) {
        if ((inclusive ? e.time >= from : e.time > from) && e.time <= to)
            events.push_back(&e);
    }
}

void ClipPlayhead::Pose(GameObject& root) {
    if (clip_)
        clip_->Sample(root, time_, bones_);
}

ClipPlayhead::Step ClipPlayhead::Advance(float delta, GameObject& root,
                                         std::vector<const AnimationEvent*>& events) {
    Step step;
    if (!clip_)
        return step;
    if (!std::isfinite(delta))
        delta = 0;
    const float len = clip_->length();
    // A clip without length completes on every advance, but fresh_ lets its events fire only once
    // per start.
    if (len <= 0) {
        if (fresh_)
            Collect(0, 0, true, events);
        fresh_ = false;
        time_ = 0;
        clip_->Sample(root, 0, bones_);
        step.completedPass = true;
        step.reachedEnd = !loop_;
        return step;
    }
    if (delta < 0) {
        // Moving back stops at 0, even for a looping clip.
        time_ = std::max(0.0f, time_ + delta);
        fresh_ = false;
        clip_->Sample(root, time_, bones_);
        return step;
    }

    float from = time_;
    float remaining = time_ + delta;  // seconds from the start of the current pass
    bool inclusive = fresh_;
    fresh_ = false;
    if (loop_ && remaining > len * kMaxPassesPerStep) {
        // Keeps one full pass so a wrap is still reported: with a 0.5 s clip, 100.2 becomes 0.7,
        // one pass and 0.2 s more.
        remaining = std::fmod(remaining, len) + len;  // skip whole passes nobody could see
    }
    // A 1 s loop at 0.9 advanced by 0.3 collects events after 0.9 up to 1, then from 0 to 0.2, and
    // ends at 0.2.
    for (;;) {
        Collect(from, std::min(remaining, len), inclusive, events);
        if (!loop_) {
            if (remaining >= len) {
                // Holding at the end keeps reporting a completed pass on later advances, but
                // collects no event again.
                remaining = len;
                step.completedPass = true;
                step.reachedEnd = true;
            }
            break;
        }
        if (remaining < len)
            break;
        step.completedPass = true;
        remaining -= len;
        from = 0;
        inclusive = true;  // events at 0 open every pass
    }
    time_ = remaining;
    clip_->Sample(root, time_, bones_);
    return step;
}

}  // namespace engine
