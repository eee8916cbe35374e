/*
 * Builds the world capsule from its local radius and height and the object's scale.
 */
#include "engine/physics/CapsuleCollider.h"

#include "engine/physics/detail/ScaledSize.h"

namespace engine {

Collider::Shape CapsuleCollider::ScaledShape(const Vector3& lossyScale) const {
    const Vector3 scale = detail::SafeScale(lossyScale);
    const int axis = static_cast<int>(axis_);
    // The radius follows the larger scale across the axis: guarded scale (4, 1, 1) along y gives
    // radius 2, and height 2 rises to 4.
    float across = 0;
    for (int i = 0; i < 3; ++i) {
        if (i != axis)
            across = std::max(across, scale[i]);
    }
    Shape s;
    s.kind = Shape::Kind::capsule;
    s.axis = axis;
    s.radius = detail::SafeLength(radius_ * across);
    // A capsule shorter than its two caps is a ball.
    s.height = std::max(detail::SafeLength(height_ * scale[axis]), 2 * s.radius);
    return s;
}

}  // namespace engine
