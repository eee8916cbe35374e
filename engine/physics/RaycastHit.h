#pragma once

#include "engine/core/MathTypes.h"

namespace engine {

class Collider;
class GameObject;

/// Where a ray met a collider. The collider pointer is valid until the end of the frame.
struct RaycastHit {
    Vector3 point{0, 0, 0};
    /// Surface normal at the hit, facing the ray's origin side.
    Vector3 normal{0, 0, 0};
    /// Distance from the ray's origin to the point.
    float distance = 0;
    Collider* collider = nullptr;
    /// The hit collider's object, or null when nothing was hit.
    GameObject* gameObject() const;
};

}  // namespace engine
