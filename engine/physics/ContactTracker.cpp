#include "engine/physics/detail/ContactTracker.h"

#include "engine/physics/Collider.h"
#include "engine/physics/Collision.h"
#include "engine/physics/Rigidbody.h"

namespace engine::detail {

std::vector<Ref<Rigidbody>> ContactTracker::Forget(std::uint64_t id) {
    std::vector<Ref<Rigidbody>> touched;
    for (auto it = touching_.begin(); it != touching_.end();) {
        if (it->first.a == id || it->first.b == id) {
            touched.push_back(it->first.a == id ? it->second.b.body : it->second.a.body);
            it->second.contacts.clear();
            pendingExits_.push_back(std::move(it->second));
            it = touching_.erase(it);
        } else {
            ++it;
        }
    }
    return touched;
}

void ContactTracker::Update(Touches current) {
    // Everything to dispatch is copied out first: callbacks may add or remove colliders,
    // which calls Forget on touching_.
    std::vector<Touch> early = std::move(pendingExits_);
    pendingExits_.clear();
    std::vector<Touch> enters;
    std::vector<Touch> exits;
    for (const auto& [key, touch] : current) {
        auto before = touching_.find(key);
        if (before == touching_.end()) {
            enters.push_back(touch);
        } else if (before->second.trigger != touch.trigger) {
            exits.push_back(before->second);
            enters.push_back(touch);
        }
    }
    for (auto& [key, touch] : touching_) {
        if (current.find(key) == current.end()) {
            touch.contacts.clear();
            exits.push_back(std::move(touch));
        }
    }
    touching_ = std::move(current);
    for (const Touch& t : early)
        Dispatch(t, false);
    for (const Touch& t : enters)
        Dispatch(t, true);
    for (const Touch& t : exits)
        Dispatch(t, false);
}

void ContactTracker::Dispatch(const Touch& touch, bool enter) {
    Deliver(touch.a, touch.b, touch, true, enter);
    Deliver(touch.b, touch.a, touch, false, enter);
}

void ContactTracker::Deliver(const Side& self, const Side& other, const Touch& touch, bool selfIsA,
                             bool enter) {
    Collider* otherCollider = other.collider.get();
    Collision collision;
    if (!touch.trigger) {
        collision.collider = otherCollider;
        collision.gameObject = otherCollider ? other.object.get() : nullptr;
        collision.rigidbody = other.body.get();
        for (const RawContact& raw : touch.contacts) {
            ContactPoint p;
            p.point = selfIsA ? raw.pointOnB : raw.pointOnA;
            p.normal = selfIsA ? raw.normalTowardA : -raw.normalTowardA;
            p.separation = raw.separation;
            p.thisCollider = self.collider.get();
            p.otherCollider = otherCollider;
            collision.contacts.push_back(p);
        }
    }
    GameObject* recipients[2] = {self.object.get(), self.bodyObject.get()};
    if (recipients[1] == recipients[0])
        recipients[1] = nullptr;
    for (GameObject* object : recipients) {
        if (!object || !object->activeInHierarchy())
            continue;
        std::vector<Ref<Component>> components;
        for (const auto& c : object->components())
            components.emplace_back(c.get());
        for (const Ref<Component>& ref : components) {
            Component* c = ref.get();
            if (!c || !c->isActiveAndEnabled())
                continue;
            if (touch.trigger) {
                enter ? c->OnTriggerEnter(otherCollider) : c->OnTriggerExit(otherCollider);
            } else {
                enter ? c->OnCollisionEnter(collision) : c->OnCollisionExit(collision);
            }
        }
    }
}

}  // namespace engine::detail
