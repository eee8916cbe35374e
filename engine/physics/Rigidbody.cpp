/*
 * Holds a body's settings and forwards them to Bullet while it is registered with a PhysicsWorld.
 * entry_ tells the two states apart: when it is set, velocities live in the Bullet body; when it
 * is null, they are kept in velocity_ and angularVelocity_, which the world copies across in Add
 * and Remove. Setters store the value first and then call Reconfigure, which does nothing without
 * an entry.
 */
#include "engine/physics/Rigidbody.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/physics/detail/PhysicsWorldImpl.h"

namespace engine {

using detail::FromBt;
using detail::ToBt;

using detail::Finite;

namespace {

Vector3 Unfrozen(RigidbodyConstraints c, const Vector3& v) {
    return v * detail::LinearFactor(c);
}

Vector3 UnfrozenSpin(RigidbodyConstraints c, const Vector3& w) {
    return w * detail::AngularFactor(c);
}

}  // namespace

Rigidbody::~Rigidbody() = default;

void Rigidbody::OnEnable() {
    scene().Service<PhysicsWorld>().Add(this);
}

void Rigidbody::OnDisable() {
    if (auto* world = scene().FindService<PhysicsWorld>())
        world->Remove(this);
}

// Harmless after OnDisable: Remove returns at once when entry_ is already null.
void Rigidbody::OnDestroy() {
    if (auto* world = scene().FindService<PhysicsWorld>())
        world->Remove(this);
}

void Rigidbody::Reconfigure() {
    if (!entry_)
        return;
    if (auto* world = scene().FindService<PhysicsWorld>())
        world->Reconfigure(this);
}

void Rigidbody::SetIsKinematic(bool kinematic) {
    if (isKinematic_ == kinematic)
        return;
    isKinematic_ = kinematic;
    // Clears the stored values only; the Bullet body's velocities are zeroed by ApplyBodySettings
    // when it sees the change of state.
    if (kinematic)
        velocity_ = angularVelocity_ = Vector3(0);
    Reconfigure();
}

void Rigidbody::SetUseGravity(bool use) {
    if (useGravity_ == use)
        return;
    useGravity_ = use;
    Reconfigure();
}

void Rigidbody::SetMass(float mass) {
    if (!std::isfinite(mass)) {
        Log::Warn("Rigidbody::SetMass on '", gameObject().name, "': mass must be finite");
        return;
    }
    // Bullet treats zero mass as immovable and AddForce divides by mass_, so zero or negative
    // input is stored as 0.0001.
    mass_ = std::max(mass, 1e-4f);
    Reconfigure();
}

void Rigidbody::SetConstraints(RigidbodyConstraints constraints) {
    // Must be stored before the setters below, which filter by constraints_, so that motion along
    // newly frozen axes stops now.
    constraints_ = constraints;
    SetVelocity(Unfrozen(constraints, velocity()));
    SetAngularVelocity(UnfrozenSpin(constraints, angularVelocity()));
    Reconfigure();
}

Vector3 Rigidbody::velocity() const {
    return entry_ ? FromBt(entry_->body->getLinearVelocity()) : velocity_;
}

// Ignored for kinematic bodies and non-finite input. A zero velocity does not wake a sleeping
// body, so clearing velocities leaves it at rest.
void Rigidbody::SetVelocity(const Vector3& v) {
    if (!Finite(v) || isKinematic_)
        return;
    const Vector3 kept = Unfrozen(constraints_, v);
    if (!entry_) {
        velocity_ = kept;
        return;
    }
    entry_->body->setLinearVelocity(ToBt(kept));
    if (kept != Vector3(0))
        entry_->body->activate(true);
}

Vector3 Rigidbody::angularVelocity() const {
    return entry_ ? FromBt(entry_->body->getAngularVelocity()) : angularVelocity_;
}

void Rigidbody::SetAngularVelocity(const Vector3& w) {
    if (!Finite(w) || isKinematic_)
        return;
    const Vector3 kept = UnfrozenSpin(constraints_, w);
    if (!entry_) {
        angularVelocity_ = kept;
        return;
    }
    entry_->body->setAngularVelocity(ToBt(kept));
    if (kept != Vector3(0))
        entry_->body->activate(true);
}

// VelocityChange and Impulse alter the velocity at once and work without a world: an impulse of 10
// on mass 2 adds 5. The other two modes accumulate in Bullet until the next step.
void Rigidbody::AddForce(const Vector3& force, ForceMode mode) {
    if (!Finite(force) || isKinematic_)
        return;
    switch (mode) {
        case ForceMode::VelocityChange:
            SetVelocity(velocity() + force);
            return;
        case ForceMode::Impulse:
            SetVelocity(velocity() + force / mass_);
            return;
        case ForceMode::Acceleration:
        case ForceMode::Force:
            break;
    }
    // A continuous force acts during the next step only; without a world there is none.
    if (!entry_)
        return;
    // Bullet divides a force by mass, so multiplying first makes the acceleration independent of
    // it.
    const Vector3 f = mode == ForceMode::Acceleration ? force * mass_ : force;
    entry_->body->applyCentralForce(ToBt(f));
    entry_->body->activate(true);
}

void Rigidbody::Sleep() {
    if (!entry_ || isKinematic_)
        return;
    btRigidBody& body = *entry_->body;
    body.setLinearVelocity(btVector3(0, 0, 0));
    body.setAngularVelocity(btVector3(0, 0, 0));
    body.setActivationState(ISLAND_SLEEPING);
    // Bullet wakes a body whose rest timer is zero; a long rest keeps it asleep.
    body.setDeactivationTime(BT_LARGE_FLOAT);
}

void Rigidbody::WakeUp() {
    if (entry_)
        entry_->body->activate(true);
}

bool Rigidbody::IsSleeping() const {
    return entry_ && entry_->body->getActivationState() == ISLAND_SLEEPING;
}

// While registered, this is the pose of the last step or sync, so a transform written since then
// does not show here yet.
Vector3 Rigidbody::position() const {
    return entry_ ? currentPosition_ : transform().position();
}

Quaternion Rigidbody::rotation() const {
    return entry_ ? currentRotation_ : transform().rotation();
}

// Blends the last two step poses: from x = 1 to x = 3, an alpha of 0.25 gives 1.5. A non-finite
// alpha gives the newest pose, because clamp would let NaN through.
Vector3 Rigidbody::InterpolatedPosition(float alpha) const {
    if (!entry_ || interpolation_ == RigidbodyInterpolation::None)
        return position();
    const float t = std::isfinite(alpha) ? std::clamp(alpha, 0.0f, 1.0f) : 1.0f;
    return glm::mix(previousPosition_, currentPosition_, t);
}

Quaternion Rigidbody::InterpolatedRotation(float alpha) const {
    if (!entry_ || interpolation_ == RigidbodyInterpolation::None)
        return rotation();
    const float t = std::isfinite(alpha) ? std::clamp(alpha, 0.0f, 1.0f) : 1.0f;
    return glm::slerp(previousRotation_, currentRotation_, t);
}

}  // namespace engine
