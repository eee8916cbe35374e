/*
 * Turns the local size into world half extents; the guard runs on the scale and again on the
 * result, because SetSize stores its value unchecked.
 */
#include "engine/physics/BoxCollider.h"

#include "engine/physics/detail/ScaledSize.h"

namespace engine {

Collider::Shape BoxCollider::ScaledShape(const Vector3& lossyScale) const {
    const Vector3 scale = detail::SafeScale(lossyScale);
    Shape s;
    s.kind = Shape::Kind::box;
    s.halfExtents = detail::SafeScale(size_ * scale * 0.5f);
    return s;
}

}  // namespace engine
