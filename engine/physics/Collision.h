#pragma once

#include <string>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/physics/ContactPoint.h"

namespace engine {

class Collider;
class GameObject;
class Rigidbody;

/// The other party of a contact or trigger overlap. Its references read null once it is
/// destroyed (their handles still tell who it was); its name and layer are as they stood when
/// the pair parted, so an exit always says who left.
struct OtherCollider {
    Ref<Collider> collider;
    Ref<GameObject> gameObject;
    /// The body the other collider belongs to; null for a static collider.
    Ref<Rigidbody> rigidbody;
    std::string name;
    int layer = 0;
};

/// What OnCollisionEnter/Exit receive: the other party and the contact points. Valid only during
/// the callback; keep a Ref to anything needed later.
struct Collision : OtherCollider {
    /// Points at negative separation, in the order the narrow phase keeps them (same run to
    /// run); empty in exits.
    std::vector<ContactPoint> contacts;
};

}  // namespace engine
