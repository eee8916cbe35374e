#pragma once

#include <vector>

#include "engine/physics/ContactPoint.h"

namespace engine {

class Collider;
class GameObject;
class Rigidbody;

/// What OnCollisionEnter/Exit receive: the other party and the contact points. Valid only during
/// the callback; keep a Ref to anything needed later.
struct Collision {
    /// The other collider; null in an exit when it was destroyed before the exit was dispatched.
    Collider* collider = nullptr;
    /// The other collider's object (null with it).
    GameObject* gameObject = nullptr;
    /// The body the other collider belongs to, or null for a static collider.
    Rigidbody* rigidbody = nullptr;
    /// Points at negative separation, in the order the narrow phase keeps them (same run to
    /// run); empty in exits.
    std::vector<ContactPoint> contacts;
};

}  // namespace engine
