/*
 * Turns the pairs found touching in each fixed step into enter and exit callbacks. A step runs
 * BeginStep, then Touching for each touching pair, then EndStep, which ends the pairs nobody
 * marked and dispatches. Forget may come at any time, even from a callback, and parks its pairs
 * for the next EndStep. Each touch records which components heard its enter, and the exit goes to
 * those alone.
 */
#include "engine/physics/detail/ContactTracker.h"

#include "engine/physics/Collider.h"
#include "engine/physics/Collision.h"
#include "engine/physics/Rigidbody.h"

namespace engine::detail {
namespace {

// Leaves the stored name and layer as they were when the object is already gone.
void Remember(const ContactTracker::Side& side, std::string& name, int& layer) {
    if (const GameObject* object = side.object.get()) {
        name = object->name;
        layer = object->layer();
    }
}

}  // namespace

void ContactTracker::NoteEnd(Touch& touch) {
    touch.contacts.clear();
    Remember(touch.a, touch.nameA, touch.layerA);
    Remember(touch.b, touch.nameB, touch.layerB);
}

// Pulls out every pair with this collider and returns the other side's body for each. A body that
// touched through several pairs is listed several times, and a static partner gives a null Ref.
std::vector<Ref<Rigidbody>> ContactTracker::Forget(std::uint64_t id) {
    std::vector<Ref<Rigidbody>> touched;
    for (auto it = touching_.begin(); it != touching_.end();) {
        if (it->first.a == id || it->first.b == id) {
            Touch& touch = *it->second;
            touched.push_back(it->first.a == id ? touch.b.body : touch.a.body);
            // EndStep may still hold a raw pointer to this touch in enters_; the flag stops an
            // enter that has not begun.
            touch.gone = true;
            NoteEnd(touch);
            pendingExits_.push_back(std::move(it->second));
            it = touching_.erase(it);
        } else {
            ++it;
        }
    }
    return touched;
}

void ContactTracker::BeginStep() {
    for (auto& [key, touch] : touching_) {
        touch->seen = false;
        touch->contacts.clear();
    }
}

// Finds or creates the touch for a pair and marks it seen. A new key starts with a null pointer,
// so added must be tested before the touch is read.
ContactTracker::Touch& ContactTracker::Touching(PairKey key, bool trigger, bool& fresh) {
    auto [it, added] = touching_.try_emplace(key);
    if (!added && it->second->trigger != trigger) {
        // A collider turned trigger or solid: the old pair ends after this step's enters.
        NoteEnd(*it->second);
        flipped_.push_back(std::move(it->second));
        added = true;
    }
    if (added) {
        it->second = std::make_unique<Touch>();
        it->second->trigger = trigger;
    }
    Touch& touch = *it->second;
    fresh = added;
    touch.seen = true;
    return touch;
}

void ContactTracker::EndStep() {
    // Callbacks may add or remove colliders, which calls Forget on touching_: what to dispatch
    // is set aside first. Touches live on the heap, so they stay put while they are moved.
    early_.swap(pendingExits_);
    // Sorts pairs before any callback runs: unseen ones move to ended_, and those not yet
    // announced are listed in enters_.
    for (auto it = touching_.begin(); it != touching_.end();) {
        Touch& touch = *it->second;
        if (!touch.seen) {
            NoteEnd(touch);
            ended_.push_back(std::move(it->second));
            it = touching_.erase(it);
            continue;
        }
        if (!touch.entered)
            enters_.push_back(&touch);
        ++it;
    }
    // Order matters to listeners: exits parked by Forget come first, then enters, then the exits
    // of flipped and ended pairs. A pair that turned trigger therefore enters as a trigger before
    // its collision exit.
    for (TouchPtr& t : early_)
        Dispatch(*t, false);
    for (Touch* t : enters_) {
        if (!t->gone)
            Dispatch(*t, true);
    }
    for (TouchPtr& t : flipped_)
        Dispatch(*t, false);
    for (TouchPtr& t : ended_)
        Dispatch(*t, false);
    early_.clear();
    enters_.clear();
    flipped_.clear();
    ended_.clear();
}

void ContactTracker::Dispatch(Touch& touch, bool enter) {
    if (enter) {
        touch.entered = true;
        Enter(touch.a, touch.b, touch, true, touch.heardA);
        Enter(touch.b, touch.a, touch, false, touch.heardB);
        return;
    }
    // Side A's listeners are told about B, and the reverse. A pair that never entered has empty
    // lists, so nobody hears its exit.
    Exit(touch.b, touch.nameB, touch.layerB, touch.trigger, touch.heardA);
    Exit(touch.a, touch.nameA, touch.layerA, touch.trigger, touch.heardB);
}

void ContactTracker::Describe(const Side& other) {
    collision_.collider = other.collider;
    collision_.gameObject = other.object;
    collision_.rigidbody = other.body;
    collision_.contacts.clear();
}

void ContactTracker::Enter(const Side& self, const Side& other, const Touch& touch, bool selfIsA,
                           std::vector<Ref<Component>>& heard) {
    Describe(other);
    Remember(other, collision_.name, collision_.layer);
    Collider* otherCollider = other.collider.get();
    if (!touch.trigger) {
        for (const RawContact& raw : touch.contacts) {
            ContactPoint p;
            // Each side sees the other's surface point and a normal towards itself: a raw normal
            // of (0, 1, 0) reaches A unchanged and B as (0, -1, 0).
            p.point = selfIsA ? raw.pointOnB : raw.pointOnA;
            p.normal = selfIsA ? raw.normalTowardA : -raw.normalTowardA;
            p.separation = raw.separation;
            p.thisCollider = self.collider.get();
            p.otherCollider = otherCollider;
            collision_.contacts.push_back(p);
        }
    }
    // Both the collider's object and its body's object are told; when they are the same object,
    // the second entry is cleared so its components hear only once.
    GameObject* recipients[2] = {self.object.get(), self.bodyObject.get()};
    if (recipients[1] == recipients[0])
        recipients[1] = nullptr;
    // Components are gathered as Refs before any call, since a callback may destroy some or change
    // the component list.
    candidates_.clear();
    for (GameObject* object : recipients) {
        if (!object || !object->activeInHierarchy())
            continue;
        for (const auto& c : object->components())
            candidates_.emplace_back(c.get());
    }
    for (const Ref<Component>& ref : candidates_) {
        // Checked again right before the call, as an earlier callback may have destroyed or
        // disabled this component.
        Component* c = ref.get();
        if (!c || !c->isActiveAndEnabled())
            continue;
        heard.push_back(ref);
        if (touch.trigger) {
            c->OnTriggerEnter(collision_);
        } else {
            c->OnCollisionEnter(collision_);
        }
    }
}

void ContactTracker::Exit(const Side& other, const std::string& name, int layer, bool trigger,
                          const std::vector<Ref<Component>>& heard) {
    Describe(other);
    collision_.name = name;
    collision_.layer = layer;
    // Unlike Enter, this does not ask whether the component is enabled, so a listener disabled
    // since the enter still gets its exit.
    for (const Ref<Component>& ref : heard) {
        Component* c = ref.get();
        if (!c)
            continue;  // destroyed since the enter
        if (trigger) {
            c->OnTriggerExit(collision_);
        } else {
            c->OnCollisionExit(collision_);
        }
    }
}

}  // namespace engine::detail
