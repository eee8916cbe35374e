#pragma once

#include "engine/core/Component.h"
#include "engine/physics/ForceMode.h"
#include "engine/physics/RigidbodyConstraints.h"
#include "engine/physics/RigidbodyInterpolation.h"

namespace engine {

class PhysicsWorld;
namespace detail {
struct BodyEntry;
}

/// Puts its object under the physics simulation. Colliders on the object and its children (up
/// to the next Rigidbody) move with it. Writing the object's transform teleports the body (a
/// sleeping body stays asleep). The transform always holds the pose of the last fixed step; with
/// interpolation on, the renderer draws InterpolatedPosition(Physics::InterpolationAlpha()).
class Rigidbody : public Component {
public:
    ~Rigidbody() override;

    /// A kinematic body follows its transform only; it pushes dynamic bodies but nothing
    /// pushes it, and it has no contacts with static colliders.
    bool isKinematic() const { return isKinematic_; }
    void SetIsKinematic(bool kinematic);
    bool useGravity() const { return useGravity_; }
    void SetUseGravity(bool use);
    RigidbodyInterpolation interpolation() const { return interpolation_; }
    void SetInterpolation(RigidbodyInterpolation mode) { interpolation_ = mode; }
    /// Mass in kilograms (default 1; values below 1e-4 are raised to it).
    float mass() const { return mass_; }
    void SetMass(float mass);
    RigidbodyConstraints constraints() const { return constraints_; }
    /// Freezes axes; the velocity along frozen axes is zeroed.
    void SetConstraints(RigidbodyConstraints constraints);

    /// World linear velocity in metres per second.
    Vector3 velocity() const;
    void SetVelocity(const Vector3& v);
    /// World angular velocity in radians per second.
    Vector3 angularVelocity() const;
    void SetAngularVelocity(const Vector3& w);
    /// Pushes the body; frozen axes are left alone. Ignored on a kinematic body.
    void AddForce(const Vector3& force, ForceMode mode = ForceMode::Force);

    /// Stops simulating the body until WakeUp, a velocity change or a push from an awake body.
    void Sleep();
    void WakeUp();
    bool IsSleeping() const;

    /// Pose after the last fixed step.
    Vector3 position() const;
    Quaternion rotation() const;
    /// Pose to draw: blended between the last two fixed steps by alpha (0..1, see
    /// Physics::InterpolationAlpha) when interpolating, else the last step's pose.
    Vector3 InterpolatedPosition(float alpha) const;
    Quaternion InterpolatedRotation(float alpha) const;

protected:
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    friend class PhysicsWorld;
    void Reconfigure();

    bool isKinematic_ = false;
    bool useGravity_ = true;
    RigidbodyInterpolation interpolation_ = RigidbodyInterpolation::None;
    float mass_ = 1;
    RigidbodyConstraints constraints_ = RigidbodyConstraints::None;
    // Kept here while the body is not in a world; the world's body is the truth otherwise.
    Vector3 velocity_{0, 0, 0};
    Vector3 angularVelocity_{0, 0, 0};
    Vector3 previousPosition_{0, 0, 0};
    Vector3 currentPosition_{0, 0, 0};
    Quaternion previousRotation_{1, 0, 0, 0};
    Quaternion currentRotation_{1, 0, 0, 0};
    detail::BodyEntry* entry_ = nullptr;  // owned by the world while registered
};

}  // namespace engine
