#pragma once

#include <optional>

#include "engine/core/MathTypes.h"
#include "engine/physics/Bounds.h"
#include "engine/physics/Collider.h"

namespace engine::detail {

/// A collider's shape placed in the world: centre and orientation.
struct PlacedShape {
    Collider::Shape shape;
    Vector3 position{0, 0, 0};
    Quaternion rotation{1, 0, 0, 0};
};

/// A ray's first entry into a shape.
struct RayShapeHit {
    float distance = 0;
    Vector3 normal{0, 1, 0};
};

/// Where a ray (unit direction) first enters the shape within maxDistance. A ray that starts
/// inside the shape does not hit it, so a cast can go on from a point just below a surface.
std::optional<RayShapeHit> RayCast(const PlacedShape& s, const Vector3& origin,
                                   const Vector3& direction, float maxDistance);
/// True when the shape comes within radius of the point.
bool SphereOverlaps(const PlacedShape& s, const Vector3& center, float radius);
/// World axis-aligned box around the shape.
Bounds ShapeBounds(const PlacedShape& s);
/// The capsule's half segment (centre to the centre of one cap) in world space.
Vector3 CapsuleHalfSegment(const PlacedShape& s);

}  // namespace engine::detail
