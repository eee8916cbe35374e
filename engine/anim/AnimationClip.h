#pragma once

#include <deque>
#include <memory>
#include <string>
#include <vector>

#include "engine/anim/AnimationTrack.h"
#include "engine/anim/ClipBinding.h"

namespace engine {

class GameObject;

/// A named operation an animation calls on the animated object's components at a clip time.
struct AnimationEvent {
    float time = 0;
    std::string operation;
};

/// Keyframed tracks and events; shared, unchanged, by every player that plays it.
class AnimationClip {
public:
    explicit AnimationClip(std::string name);

    const std::string& name() const { return name_; }

    /// A new track; fill it with Key().
    AnimationTrack& AddTrack(std::string path, TrackTarget target, std::string property = {});
    AnimationTrack& Position(std::string path) {
        return AddTrack(std::move(path), TrackTarget::localPosition);
    }
    AnimationTrack& EulerAngles(std::string path) {
        return AddTrack(std::move(path), TrackTarget::localEulerAngles);
    }
    AnimationTrack& Rotation(std::string path) {
        return AddTrack(std::move(path), TrackTarget::localRotation);
    }
    AnimationTrack& Scale(std::string path) {
        return AddTrack(std::move(path), TrackTarget::localScale);
    }
    AnimationTrack& Active(std::string path) {
        return AddTrack(std::move(path), TrackTarget::active);
    }
    /// Colour or number of a picture, a text or a material on the object at path, written with
    /// SetAnimatedProperty on its components in order until one takes it: a colour arrives as
    /// (r, g, b, a) in x, y, z, w; a number ("alpha") in all four.
    AnimationTrack& Property(std::string path, std::string property) {
        return AddTrack(std::move(path), TrackTarget::property, std::move(property));
    }

    /// Calls `operation` on the animated object's components when playback passes `time`.
    AnimationClip& AddEvent(float time, std::string operation);
    /// Events sorted by time.
    const std::vector<AnimationEvent>& events() const { return events_; }
    const std::deque<AnimationTrack>& tracks() const { return tracks_; }

    /// Seconds: the last key or event, unless set longer or shorter by SetLength.
    float length() const;
    AnimationClip& SetLength(float seconds);

    /// Poses the tree under root as it is `time` seconds into the clip.
    void Sample(GameObject& root, float time) const;
    /// The same with the bones bound once in `binding` (what players do every frame).
    void Sample(GameObject& root, float time, ClipBinding& binding) const;

private:
    std::string name_;
    std::deque<AnimationTrack> tracks_;  // deque: references from AddTrack stay valid
    std::vector<AnimationEvent> events_;
    float length_ = -1;  // negative: derived from keys and events
};

using ClipRef = std::shared_ptr<const AnimationClip>;

}  // namespace engine
