#pragma once

#include "engine/core/MathTypes.h"

namespace engine {

/// An axis-aligned box in world space, given by its centre and half size.
struct Bounds {
    Vector3 center{0, 0, 0};
    Vector3 extents{0, 0, 0};

    Bounds() = default;
    Bounds(const Vector3& center_, const Vector3& size) : center(center_), extents(size * 0.5f) {}

    /// Full size along each axis.
    Vector3 size() const { return extents * 2.0f; }
    Vector3 min() const { return center - extents; }
    Vector3 max() const { return center + extents; }
    /// Sets the box from its corners.
    void SetMinMax(const Vector3& lo, const Vector3& hi);
    /// True when the point lies inside or on the surface.
    bool Contains(const Vector3& point) const;
    /// True when the two boxes overlap or touch.
    bool Intersects(const Bounds& other) const;
    /// Grows the box to include the point.
    void Encapsulate(const Vector3& point);
};

}  // namespace engine
