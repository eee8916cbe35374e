/*
 * Ties a collider to its scene's physics world: enabling registers it, and disabling or destroying
 * removes it. While registered, each change queues a sync through entry_; otherwise setters only
 * store their value. World-space answers are computed from the transform on each call.
 */
#include "engine/physics/Collider.h"

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/detail/PhysicsWorldImpl.h"
#include "engine/physics/detail/ShapeMath.h"

namespace engine {

Collider::~Collider() = default;

void Collider::NoteChange() {
    if (entry_)
        entry_->impl->QueueSync(*entry_);
}

Collider::Shape Collider::WorldShape() const {
    return ScaledShape(transform().lossyScale());
}

Vector3 Collider::WorldCenter() const {
    return transform().TransformPoint(center_);
}

Bounds Collider::bounds() const {
    return detail::ShapeBounds({WorldShape(), WorldCenter(), transform().rotation()});
}

// Starts at the collider's own object and climbs, so the nearest active body wins; a disabled body
// is skipped and the search goes on upwards.
Rigidbody* Collider::attachedRigidbody() const {
    for (Transform* t = &transform(); t; t = t->parent()) {
        for (Rigidbody* body : t->gameObject().GetComponents<Rigidbody>()) {
            if (body->isActiveAndEnabled())
                return body;
        }
    }
    return nullptr;
}

void Collider::OnEnable() {
    scene().Service<PhysicsWorld>().Add(this);
}

void Collider::OnDisable() {
    if (auto* world = scene().FindService<PhysicsWorld>())
        world->Remove(this);
}

void Collider::OnDestroy() {
    if (auto* world = scene().FindService<PhysicsWorld>())
        world->Remove(this);
}

}  // namespace engine
