#pragma once

#include <cstdint>

#include "engine/core/Component.h"
#include "engine/physics/Bounds.h"

namespace engine {

class PhysicsWorld;
class Rigidbody;
namespace detail {
struct ColliderEntry;
}

/// Base of the collider shapes. Without a Rigidbody on its object or a parent it is static, but
/// it follows its transform every fixed step (moved, re-parented, rescaled). It takes part only
/// while enabled and its object is active.
///
/// A collider that stops taking part while touching (disabled, deactivated, destroyed) gets its
/// exit callbacks at the end of the next fixed step, not at once; see PhysicsWorld for who hears
/// them. If it was destroyed by then, the other side's exit still names it (OtherCollider).
class Collider : public Component {
public:
    /// The shape in world units: the object's scale applied, centre not included.
    struct Shape {
        enum class Kind { box, sphere, capsule };
        Kind kind = Kind::box;
        Vector3 halfExtents{0.5f, 0.5f, 0.5f};  // box
        float radius = 0.5f;                    // sphere, capsule
        float height = 2;                       // capsule, caps included
        int axis = 1;                           // capsule: 0 x, 1 y, 2 z
        bool operator==(const Shape&) const = default;
    };

    ~Collider() override;

    /// Local offset of the shape from the object's origin.
    Vector3 center() const { return center_; }
    void SetCenter(const Vector3& c) {
        center_ = c;
        NoteChange();
    }
    /// A trigger reports overlaps (OnTriggerEnter/Exit) and never pushes.
    bool isTrigger() const { return isTrigger_; }
    void SetIsTrigger(bool trigger) {
        isTrigger_ = trigger;
        NoteChange();
    }
    /// World axis-aligned box around the shape as the transform stands now.
    Bounds bounds() const;
    /// The body this collider moves with, or null while it is static.
    Rigidbody* attachedRigidbody() const;
    /// The world position of the shape's centre.
    Vector3 WorldCenter() const;
    /// The shape, scaled by the object's world scale.
    Shape WorldShape() const;
    /// The shape at a given world scale of its object.
    virtual Shape ScaledShape(const Vector3& lossyScale) const = 0;

protected:
    /// Every setter calls this, so queries see the new shape without waiting for a step.
    void NoteChange();
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    friend class PhysicsWorld;
    Vector3 center_{0, 0, 0};
    bool isTrigger_ = false;
    detail::ColliderEntry* entry_ = nullptr;  // owned by the world while registered
};

}  // namespace engine
