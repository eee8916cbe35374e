/*
 * Turns radius and world scale into a ball, ignoring scale signs: radius 0.5 under scale (1, -3,
 * 2) gives 1.5.
 */
#include "engine/physics/SphereCollider.h"

#include "engine/physics/detail/ScaledSize.h"

namespace engine {

Collider::Shape SphereCollider::ScaledShape(const Vector3& lossyScale) const {
    const Vector3 scale = detail::SafeScale(lossyScale);
    Shape s;
    s.kind = Shape::Kind::sphere;
    s.radius = detail::SafeLength(radius_ * std::max({scale.x, scale.y, scale.z}));
    return s;
}

}  // namespace engine
