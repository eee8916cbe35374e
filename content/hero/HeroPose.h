#pragma once

#include <functional>
#include <string>

#include "engine/anim/AnimationClip.h"
#include "engine/core/MathTypes.h"

namespace content {

/// Where every bone of the jointed hero stands at one moment: Euler degrees per bone, plus an
/// offset and a turn of the whole figure. The hero faces +z; a negative x angle swings a limb
/// forwards, a positive one bends a knee or an elbow back.
struct HeroPose {
    engine::Vector3 bodyOffset{0};
    engine::Vector3 body{0};
    engine::Vector3 spine{0}, head{0};
    engine::Vector3 armL{0}, armR{0}, foreL{0}, foreR{0};
    engine::Vector3 legL{0}, legR{0}, shinL{0}, shinR{0}, footL{0}, footR{0};
};

/// A pose at phase 0..1 of a clip.
using PoseCurve = std::function<HeroPose(float phase)>;

/// Child paths of the hero's bones from the hero object.
namespace bone {
inline constexpr const char* body = "Body";
inline constexpr const char* hips = "Body/Hips";
inline constexpr const char* spine = "Body/Hips/Spine";
inline constexpr const char* head = "Body/Hips/Spine/Head";
inline constexpr const char* armL = "Body/Hips/Spine/UpperArmL";
inline constexpr const char* foreL = "Body/Hips/Spine/UpperArmL/LowerArmL";
inline constexpr const char* armR = "Body/Hips/Spine/UpperArmR";
inline constexpr const char* foreR = "Body/Hips/Spine/UpperArmR/LowerArmR";
inline constexpr const char* legL = "Body/Hips/UpperLegL";
inline constexpr const char* shinL = "Body/Hips/UpperLegL/LowerLegL";
inline constexpr const char* footL = "Body/Hips/UpperLegL/LowerLegL/FootL";
inline constexpr const char* legR = "Body/Hips/UpperLegR";
inline constexpr const char* shinR = "Body/Hips/UpperLegR/LowerLegR";
inline constexpr const char* footR = "Body/Hips/UpperLegR/LowerLegR/FootR";
}  // namespace bone

/// Shapes pose curves are made of, over a clip's phase 0..1.
namespace pose {
/// A sine of `cycles` full turns over the phase.
float Wave(float phase, float cycles = 1);
/// 0 -> 1 -> 0 over the phase.
float Hump(float phase);
/// Smooth 0 -> 1 between phases a and b.
float Ease(float phase, float a, float b);
}  // namespace pose

/// A clip of `seconds` keyed `keys` + 1 times from a pose curve, on every bone.
engine::ClipRef SampleClip(const std::string& name, float seconds, int keys,
                           const PoseCurve& curve);

}  // namespace content
