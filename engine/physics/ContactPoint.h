#pragma once

#include "engine/core/MathTypes.h"

namespace engine {

class Collider;

/// One point where two colliders touch, seen from the collider that receives the callback.
struct ContactPoint {
    /// World point on the surface of the other collider.
    Vector3 point{0, 0, 0};
    /// World unit normal pointing from the other collider towards this one.
    Vector3 normal{0, 1, 0};
    /// Signed distance between the surfaces; negative while they overlap.
    float separation = 0;
    Collider* thisCollider = nullptr;
    Collider* otherCollider = nullptr;
};

}  // namespace engine
