/*
 * Keeps one value's keys sorted by time, works out the value at any moment and writes it to a
 * transform, an object's shown flag or a component property. All values travel as four-component
 * vectors, whatever their type: Key packs them and Apply unpacks them according to the track's
 * target.
 */
#include "engine/anim/AnimationTrack.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"

namespace engine {
namespace {

Transform* ResolvePath(GameObject& root, const std::string& path) {
    if (path.empty())
        return &root.transform();
    return root.transform().Find(path);
}

Vector4 ToVector(const Quaternion& q) {
    return Vector4(q.x, q.y, q.z, q.w);
}
Quaternion ToQuaternion(const Vector4& v) {
    // The quaternion constructor takes w first, while the vector form keeps it last.
    return Quaternion(v.w, v.x, v.y, v.z);
}

}  // namespace

AnimationTrack::AnimationTrack(std::string path, TrackTarget target, std::string property)
    : path_(std::move(path)), target_(target), property_(std::move(property)) {
    if (target_ == TrackTarget::active)
        interpolation_ = Interpolation::step;
}

AnimationTrack& AnimationTrack::SetInterpolation(Interpolation interpolation) {
    // A shown flag has no in-between.
    interpolation_ = target_ == TrackTarget::active ? Interpolation::step : interpolation;
    return *this;
}

AnimationTrack& AnimationTrack::Key(float time, const Vector4& value) {
    if (!std::isfinite(time) || time < 0) {
        Log::Warn("Animation key at time ", time, " on '", path_,
                  "' ignored: key times are seconds from 0 on.");
        return *this;
    }
    // Finds the first key that is not earlier. An equal time overwrites that key, so no two keys
    // share a time and Sample never divides by zero.
    auto at = std::lower_bound(keys_.begin(), keys_.end(), time,
                               [](const Keyframe& k, float t) { return k.time < t; });
    if (at != keys_.end() && at->time == time) {
        at->value = value;
    } else {
        keys_.insert(at, Keyframe{time, value});
    }
    return *this;
}

AnimationTrack& AnimationTrack::Key(float time, const Vector3& value) {
    return Key(time, Vector4(value, 0));
}
AnimationTrack& AnimationTrack::Key(float time, const Quaternion& value) {
    // Stored rotations have unit length, as slerp expects.
    return Key(time, ToVector(glm::normalize(value)));
}
AnimationTrack& AnimationTrack::Key(float time, float value) {
    return Key(time, Vector4(value));
}
AnimationTrack& AnimationTrack::Key(float time, const Color& value) {
    return Key(time, Vector4(value.r, value.g, value.b, value.a));
}

Vector4 AnimationTrack::Sample(float time) const {
    if (keys_.empty())
        return Vector4(0);
    // These two early returns also cover a track with a single key. Past them the time lies
    // strictly inside the keys, so a key exists on either side of it.
    if (time <= keys_.front().time)
        return keys_.front().value;
    if (time >= keys_.back().time)
        return keys_.back().value;
    auto next = std::upper_bound(keys_.begin(), keys_.end(), time,
                                 [](float t, const Keyframe& k) { return t < k.time; });
    auto prev = next - 1;
    if (interpolation_ == Interpolation::step)
        return prev->value;
    // With keys at 1 and 3 seconds, time 1.5 gives 0.25; values 10 and 20 then blend to 12.5.
    const float t = (time - prev->time) / (next->time - prev->time);
    if (target_ == TrackTarget::localRotation) {
        return ToVector(glm::slerp(ToQuaternion(prev->value), ToQuaternion(next->value), t));
    }
    // Euler angles are blended as plain numbers: from 350 to 10 degrees the track turns back
    // through 180, not forward across 0.
    return glm::mix(prev->value, next->value, t);
}

void AnimationTrack::Apply(GameObject& root, float time) const {
    if (keys_.empty())
        return;
    if (Transform* target = ResolvePath(root, path_))
        Apply(*target, time);
}

void AnimationTrack::Apply(Transform& bone, float time) const {
    // Repeated here because bound playback calls this overload directly. Without keys Sample
    // returns zeros, which would, for example, shrink a scale track's object to nothing.
    if (keys_.empty())
        return;
    Transform* target = &bone;
    const Vector4 v = Sample(time);
    switch (target_) {
        case TrackTarget::localPosition:
            target->SetLocalPosition(Vector3(v));
            break;
        case TrackTarget::localEulerAngles:
            target->SetLocalEulerAngles(Vector3(v));
            break;
        case TrackTarget::localRotation:
            // Blending can leave the length slightly off 1, so it is restored before the rotation
            // is stored.
            target->SetLocalRotation(glm::normalize(ToQuaternion(v)));
            break;
        case TrackTarget::localScale:
            target->SetLocalScale(Vector3(v));
            break;
        case TrackTarget::active: {
            const bool show = v.x > 0.5f;
            // SetActive is called only when the flag changes, not on every sampled frame.
            if (target->gameObject().activeSelf() != show)
                target->gameObject().SetActive(show);
            break;
        }
        case TrackTarget::property:
            for (const auto& c : target->gameObject().components()) {
                // The first component that accepts the property ends the search, so component
                // order decides when several know the same name.
                if (c->SetAnimatedProperty(property_, v))
                    break;
            }
            break;
    }
}

}  // namespace engine
