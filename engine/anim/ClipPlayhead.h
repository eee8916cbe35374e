#pragma once

#include <vector>

#include "engine/anim/AnimationClip.h"

namespace engine {

/// Where one clip stands on one object: it advances, wraps or ends, poses the tree and reports
/// the events passed (each once per pass, those at the clip's end included).
class ClipPlayhead {
public:
    /// What one advance did.
    struct Step {
        bool reachedEnd = false;     ///< a once clip arrived at its end
        bool completedPass = false;  ///< playback passed the clip's end (looping clips too)
    };

    /// Starts clip at `time` seconds; events at exactly that time fire on the next advance.
    void Start(ClipRef clip, float time, bool loop);
    void Clear() {
        clip_.reset();
        bones_.Clear();
    }

    const ClipRef& clip() const { return clip_; }
    /// Seconds into the current pass.
    float time() const { return time_; }
    /// Jumps without firing the events in between; events at exactly `time` fire next.
    void SetTime(float time);
    bool loop() const { return loop_; }
    void SetLoop(bool loop) { loop_ = loop; }
    float length() const { return clip_ ? clip_->length() : 0; }

    /// Moves by `delta` seconds of clip time (negative moves back, firing nothing), poses the tree
    /// under root and appends the events passed, in order, to `events`.
    Step Advance(float delta, GameObject& root, std::vector<const AnimationEvent*>& events);
    /// Poses the tree under root as it stands now, firing nothing.
    void Pose(GameObject& root);

private:
    void Collect(float from, float to, bool inclusive,
                 std::vector<const AnimationEvent*>& events) const;

    ClipRef clip_;
    ClipBinding bones_;  // the clip's bones on the animated tree
    float time_ = 0;
    bool loop_ = false;
    bool fresh_ = true;  // events at time_ itself still to fire
};

}  // namespace engine
