#pragma once

#include <algorithm>
#include <cmath>

#include "engine/core/MathTypes.h"

namespace engine::detail {

/// Smallest size a shape may have; zero, negative and NaN sizes become this.
inline constexpr float kMinShapeSize = 1e-4f;

/// A length made safe for the simulation.
inline float SafeLength(float v) {
    return std::isfinite(v) ? std::max(std::abs(v), kMinShapeSize) : kMinShapeSize;
}

/// The absolute world scale, each axis made safe.
inline Vector3 SafeScale(const Vector3& s) {
    return Vector3(SafeLength(s.x), SafeLength(s.y), SafeLength(s.z));
}

}  // namespace engine::detail
