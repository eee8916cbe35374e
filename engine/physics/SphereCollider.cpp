#include "engine/physics/SphereCollider.h"

#include "engine/core/Transform.h"
#include "engine/physics/detail/ScaledSize.h"

namespace engine {

Collider::Shape SphereCollider::WorldShape() const {
    const Vector3 scale = detail::SafeScale(transform().lossyScale());
    Shape s;
    s.kind = Shape::Kind::sphere;
    s.radius = detail::SafeLength(radius_ * std::max({scale.x, scale.y, scale.z}));
    return s;
}

}  // namespace engine
