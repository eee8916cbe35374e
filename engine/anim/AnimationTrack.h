#pragma once

#include <string>
#include <vector>

#include "engine/core/MathTypes.h"

namespace engine {

class GameObject;
class Transform;

/// How a track moves between two keys.
enum class Interpolation { linear, step };

/// What a track writes on its target object.
enum class TrackTarget {
    localPosition,     ///< Vector3
    localEulerAngles,  ///< Vector3 of degrees, interpolated per angle
    localRotation,     ///< Quaternion, interpolated along the shortest arc
    localScale,        ///< Vector3
    active,            ///< number: above 0.5 shows the object; always stepped
    property,          ///< a colour or number written through Component::SetAnimatedProperty
};

/// One key: time in seconds from the clip's start and a value (unused components are 0).
struct Keyframe {
    float time = 0;
    Vector4 value{0};
};

/// Keys of one value of one object of the animated tree.
class AnimationTrack {
public:
    AnimationTrack(std::string path, TrackTarget target, std::string property = {});

    /// Child path from the animated object ("Arm/Hand"); empty for the object itself.
    const std::string& path() const { return path_; }
    TrackTarget target() const { return target_; }
    /// Property name of a property track ("color", "alpha", "_Color").
    const std::string& property() const { return property_; }
    Interpolation interpolation() const { return interpolation_; }
    AnimationTrack& SetInterpolation(Interpolation interpolation);

    /// Adds or replaces the key at that time; keys stay sorted by time.
    AnimationTrack& Key(float time, const Vector4& value);
    AnimationTrack& Key(float time, const Vector3& value);
    AnimationTrack& Key(float time, const Quaternion& value);
    /// A number key; property tracks pass the number in all four components.
    AnimationTrack& Key(float time, float value);
    AnimationTrack& Key(float time, const Color& value);

    const std::vector<Keyframe>& keys() const { return keys_; }
    /// Value at a time: before the first key the first value, after the last key the last.
    Vector4 Sample(float time) const;
    /// Time of the last key.
    float endTime() const { return keys_.empty() ? 0 : keys_.back().time; }

    /// Writes the value at `time` on the track's object under root; a missing child is skipped.
    /// Looks the child up by path: per-frame playback binds it once instead (ClipBinding).
    void Apply(GameObject& root, float time) const;
    /// Writes the value at `time` on an object already looked up.
    void Apply(Transform& target, float time) const;

private:
    std::string path_;
    TrackTarget target_;
    std::string property_;
    Interpolation interpolation_ = Interpolation::linear;
    std::vector<Keyframe> keys_;
};

}  // namespace engine
