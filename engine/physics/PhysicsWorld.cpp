/*
 * Keeps a Bullet world in step with the scene's transforms. Colliders and rigidbodies register
 * through Add, which creates an entry; colliders are queued, and Sync later builds or updates
 * their Bullet objects. FixedStep then runs Sync, one Bullet step, WriteBack and CollectTouches,
 * in that order. Solid colliders under a body become children of its compound shape, while
 * triggers and colliders without a body get a collision object of their own. Entries own the
 * Bullet objects and Bullet holds raw pointers to them, so an object must leave the world before
 * its entry is freed.
 */
#include "engine/physics/PhysicsWorld.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/physics/detail/LayerMatrix.h"
#include "engine/physics/detail/PhysicsWorldImpl.h"

namespace engine {

using detail::BodyEntry;
using detail::ColliderEntry;
using detail::FromBt;
using detail::Owner;
using detail::ToBt;

namespace {

constexpr float kFriction = 0.6f;
// A point 0.0005 m apart still counts as a touch; one 0.002 m apart does not.
constexpr float kTouchTolerance = 1e-3f;  // metres
// Child poses closer than this to the last one given to Bullet are left alone, so that float
// noise from the transform round trip does not rebuild anything.
constexpr float kPoseEpsilon = 1e-5f;

bool Near(const Vector3& a, const Vector3& b) {
    return glm::length(a - b) <= kPoseEpsilon;
}
bool Near(const Quaternion& a, const Quaternion& b) {
    return std::abs(glm::dot(a, b)) >= 1.0f - kPoseEpsilon * kPoseEpsilon;
}

std::unique_ptr<btCollisionShape> MakeShape(const Collider::Shape& s) {
    using Kind = Collider::Shape::Kind;
    switch (s.kind) {
        case Kind::sphere:
            return std::make_unique<btSphereShape>(s.radius);
        case Kind::capsule: {
            const float cylinder = std::max(0.0f, s.height - 2 * s.radius);
            if (s.axis == 0)
                return std::make_unique<btCapsuleShapeX>(s.radius, cylinder);
            if (s.axis == 2)
                return std::make_unique<btCapsuleShapeZ>(s.radius, cylinder);
            return std::make_unique<btCapsuleShape>(s.radius, cylinder);
        }
        case Kind::box:
            break;
    }
    return std::make_unique<btBoxShape>(ToBt(s.halfExtents));
}

// Read live: a layer change marks nothing for a sync.
std::uint32_t LayerBits(const Owner* owner) {
    if (owner->kind == Owner::Kind::body)
        return static_cast<const BodyEntry*>(owner)->layerBits();
    return LayerMask::Bit(static_cast<const ColliderEntry*>(owner)->layer());
}

// The user pointer is a void pointer, so it must have been stored as an Owner*; storing the
// derived entry pointer without that cast could yield a wrong address here.
const Owner* OwnerOf(const btCollisionObject* object) {
    return static_cast<const Owner*>(object->getUserPointer());
}

// Layers may change at any time, so they are checked on every step rather than when a pair
// is created; a pair whose layers stopped colliding loses its points.
void NearCallback(btBroadphasePair& pair, btCollisionDispatcher& dispatcher,
                  const btDispatcherInfo& info) {
    const auto* a = static_cast<btCollisionObject*>(pair.m_pProxy0->m_clientObject);
    const auto* b = static_cast<btCollisionObject*>(pair.m_pProxy1->m_clientObject);
    if (!detail::LayersCollide(LayerBits(OwnerOf(a)), LayerBits(OwnerOf(b)))) {
        // The pair keeps its algorithm and manifolds, but with no points in them the solver has
        // nothing to push apart and CollectTouches finds nothing to report.
        if (pair.m_algorithm) {
            btManifoldArray manifolds;
            pair.m_algorithm->getAllContactManifolds(manifolds);
            for (int i = 0; i < manifolds.size(); ++i)
                manifolds[i]->clearManifold();
        }
        return;
    }
    btCollisionDispatcher::defaultNearCallback(pair, dispatcher, info);
}

struct PairSide {
    const BodyEntry* body = nullptr;
    bool trigger = false;
    bool dynamic = false;
};

// Reduces an owner to what the pair filter needs. A trigger is never dynamic here, even when its
// body is, because it exerts no push; its body pointer still shows which body it belongs to, or
// null.
PairSide SideInfo(const Owner* owner) {
    if (owner->kind == Owner::Kind::body) {
        const auto* b = static_cast<const BodyEntry*>(owner);
        return {b, false, !b->rigidbody->isKinematic()};
    }
    const auto* c = static_cast<const ColliderEntry*>(owner);
    return {c->body, c->trigger, false};
}

}  // namespace

namespace detail {

// Only queues the entry, so many transform writes between two syncs cost one update.
void ColliderEntry::OnTransformChanged(Transform&) {
    impl->QueueSync(*this);
}

// Union of the children's layers: children on layers 1 and 3 give a mask with both bits set. The
// body may therefore pass NearCallback thanks to one child, which is why CollectTouches checks the
// layers again per collider.
std::uint32_t BodyEntry::layerBits() const {
    std::uint32_t bits = 0;
    for (const ColliderEntry* child : children)
        bits |= LayerMask::Bit(child->layer());
    return bits;
}

// Covers only bodies in Bullet's non-static list and skips sleeping ones unless updates are
// forced. Objects outside that list get their boxes refreshed by SyncCollider when their pose or
// shape changes, so whoever moves one must call updateSingleAabb.
void DynamicsWorld::updateAabbs() {
    for (int i = 0; i < m_nonStaticRigidBodies.size(); ++i) {
        btRigidBody* body = m_nonStaticRigidBodies[i];
        if (getForceUpdateAllAabbs() || body->isActive())
            updateSingleAabb(body);
    }
}

// Decides whether two overlapping boxes become a pair at all. Rejected are two parts of the same
// body, two colliders without bodies, and solid pairs in which neither side is dynamic. A
// kinematic body against a static wall is dropped, for example, while a trigger on that kinematic
// body still pairs with the wall. Layers are left to NearCallback, since they can change while a
// pair exists.
bool PairFilter::needBroadphaseCollision(btBroadphaseProxy* a, btBroadphaseProxy* b) const {
    const Owner* oa = OwnerOf(static_cast<btCollisionObject*>(a->m_clientObject));
    const Owner* ob = OwnerOf(static_cast<btCollisionObject*>(b->m_clientObject));
    if (!oa || !ob)
        return false;
    const PairSide sa = SideInfo(oa);
    const PairSide sb = SideInfo(ob);
    if (sa.body && sa.body == sb.body)
        return false;
    if (!sa.body && !sb.body)
        return false;
    if (!sa.trigger && !sb.trigger && !sa.dynamic && !sb.dynamic)
        return false;
    return true;
}

}  // namespace detail

PhysicsWorld::Impl::Impl(Scene& s) : scene(s) {
    world.setGravity(ToBt(gravity));
    world.getPairCache()->setOverlapFilterCallback(&filter);
    dispatcher.setNearCallback(&NearCallback);
    world.setForceUpdateAllAabbs(false);
}

// Objects leave the world while their entries still own them. Watchers are removed so that
// transforms that live on do not call into freed entries, and a null entry_ makes a later Remove
// of the component return at once.
PhysicsWorld::Impl::~Impl() {
    for (auto& [id, c] : colliders) {
        if (c->object)
            world.removeCollisionObject(c->object.get());
        c->collider->transform().RemoveWatcher(c.get());
        c->collider->entry_ = nullptr;
    }
    for (auto& [id, b] : bodies) {
        world.removeRigidBody(b->body.get());
        b->rigidbody->entry_ = nullptr;
    }
}

// Only tests for room and logs the first refusal; Place raises proxyCount itself once the object
// has been added.
bool PhysicsWorld::Impl::ReserveProxy() {
    if (proxyCount < kMaxProxies - 1)
        return true;
    if (!warnedFull) {
        Log::Error("physics: more than ", kMaxProxies - 1,
                   " colliders and bodies at once; the rest take no part until some leave");
        warnedFull = true;
    }
    return false;
}

// Bullet caches a collision algorithm per pair that was chosen for the old shape. Dropping it
// makes the next step pick a new one. An object that has not been added yet has no broadphase
// handle and no pairs to clean.
void PhysicsWorld::Impl::RefreshPairs(btCollisionObject* object) {
    if (object->getBroadphaseHandle()) {
        world.getPairCache()->cleanProxyFromPairs(object->getBroadphaseHandle(), &dispatcher);
    }
}

// Puts a collider into Bullet, either as an object of its own or as a child of the body's
// compound. The caller must have created c.shape and filled c.world, and the collider must not be
// placed already.
void PhysicsWorld::Impl::Place(ColliderEntry& c, BodyEntry* body) {
    c.body = body;
    c.placed = true;
    if (c.trigger || !body) {
        auto object = std::make_unique<btCollisionObject>();
        object->setCollisionShape(c.shape.get());
        object->setUserPointer(static_cast<Owner*>(&c));
        object->setFriction(kFriction);
        object->setWorldTransform(ToBt(c.world.position, c.world.rotation));
        if (c.trigger) {
            // Bullet still finds contact points for such an object but does not push anything away
            // from it.
            object->setCollisionFlags(object->getCollisionFlags() |
                                      btCollisionObject::CF_NO_CONTACT_RESPONSE);
        }
        // When the world is full, the entry goes back to unplaced and the local object is
        // destroyed on return. The next SyncCollider for this entry sees placed == false and tries
        // again.
        if (!ReserveProxy()) {
            c.body = nullptr;
            c.placed = false;
            return;
        }
        world.addCollisionObject(object.get(), btBroadphaseProxy::StaticFilter,
                                 btBroadphaseProxy::AllFilter);
        ++proxyCount;
        if (body)
            body->triggers.push_back(&c);
        // Moving the unique_ptr leaves the object at its address, so the pointer just handed to
        // Bullet stays valid.
        c.object = std::move(object);
        return;
    }
    const Transform& bt = body->rigidbody->transform();
    // Expresses the world pose in the body's space. With an unrotated body at x = 5 and the
    // collider at x = 7, the local position is x = 2.
    const Quaternion inv = glm::inverse(bt.rotation());
    c.localPosition = inv * (c.world.position - bt.position());
    c.localRotation = inv * c.world.rotation;
    // Children stay sorted by id, so the compound's child order depends on creation order and not
    // on the order in which colliders were synced.
    auto at = std::lower_bound(
        body->children.begin(), body->children.end(), &c,
        [](const ColliderEntry* x, const ColliderEntry* y) { return x->id < y->id; });
    body->children.insert(at, &c);
    RebuildCompound(*body);
}

// Undoes Place and may be called on an entry that is not placed, in which case only the fields are
// reset. It leaves c.shape alive, so the caller can replace or free the shape once Bullet no
// longer refers to it.
void PhysicsWorld::Impl::Unplace(ColliderEntry& c) {
    if (c.object) {
        world.removeCollisionObject(c.object.get());
        --proxyCount;
        c.object.reset();
        if (c.body)
            std::erase(c.body->triggers, &c);
    } else if (c.body) {
        std::erase(c.body->children, &c);
        RebuildCompound(*c.body);
    }
    c.body = nullptr;
    c.childIndex = -1;
    c.placed = false;
}

// Builds a fresh compound from b.children, renumbering childIndex so that it matches the child's
// position in both lists. Resolve depends on that match to turn a contact's index back into a
// collider.
void PhysicsWorld::Impl::RebuildCompound(BodyEntry& b) {
    auto compound = std::make_unique<btCompoundShape>(true, static_cast<int>(b.children.size()));
    for (std::size_t i = 0; i < b.children.size(); ++i) {
        ColliderEntry* child = b.children[i];
        child->childIndex = static_cast<int>(i);
        compound->addChildShape(ToBt(child->localPosition, child->localRotation),
                                child->shape.get());
    }
    // The body must point to the new compound before the assignment below destroys the old one.
    // Mass settings follow, because inertia is computed from the new children.
    b.body->setCollisionShape(compound.get());
    b.compound = std::move(compound);
    ApplyBodySettings(b);
    RefreshPairs(b.body.get());
    if (b.body->isInWorld())
        world.updateSingleAabb(b.body.get());
}

// Pushes mass, constraints, kinematic state and gravity from the Rigidbody to Bullet, and adds the
// body to the world if it is not there yet. It can be repeated at any time; velocities are cleared
// only when a kinematic body is added or a body turns kinematic.
void PhysicsWorld::Impl::ApplyBodySettings(BodyEntry& b) {
    const Rigidbody& r = *b.rigidbody;
    btRigidBody& body = *b.body;
    const bool wasKinematic = body.isKinematicObject();
    const bool kinematic = r.isKinematic();
    int flags = body.getCollisionFlags() &
                ~(btCollisionObject::CF_KINEMATIC_OBJECT | btCollisionObject::CF_STATIC_OBJECT);
    if (kinematic) {
        body.setMassProps(0, btVector3(0, 0, 0));
        flags |= btCollisionObject::CF_KINEMATIC_OBJECT;
    } else {
        btVector3 inertia(0, 0, 0);
        // An empty compound has no extent to compute inertia from. Zero inertia is then passed on,
        // which Bullet reads as a body that torque cannot turn.
        if (!b.children.empty())
            b.compound->calculateLocalInertia(r.mass(), inertia);
        body.setMassProps(r.mass(), inertia);
    }
    // setMassProps marks a massless body static; ours never are.
    body.setCollisionFlags(flags);
    body.updateInertiaTensor();
    body.setLinearFactor(ToBt(detail::LinearFactor(r.constraints())));
    body.setAngularFactor(ToBt(detail::AngularFactor(r.constraints())));
    // Without this flag, adding the body or setting the world's gravity would overwrite the
    // gravity chosen per body at the end of this method, and useGravity would have no effect.
    body.setFlags(body.getFlags() | BT_DISABLE_WORLD_GRAVITY);
    if (!body.isInWorld() || wasKinematic != kinematic) {
        // Bullet sorts bodies into static and moving lists when they are added.
        if (body.isInWorld())
            world.removeRigidBody(&body);
        if (kinematic) {
            body.setLinearVelocity(btVector3(0, 0, 0));
            body.setAngularVelocity(btVector3(0, 0, 0));
            // A kinematic body is moved from outside, so Bullet must not put it to sleep for
            // having no velocity.
            body.forceActivationState(DISABLE_DEACTIVATION);
        } else {
            body.forceActivationState(ACTIVE_TAG);
            body.setDeactivationTime(0);
        }
        world.addRigidBody(&body, btBroadphaseProxy::DefaultFilter, btBroadphaseProxy::AllFilter);
    }
    body.setGravity(r.useGravity() && !kinematic ? ToBt(gravity) : btVector3(0, 0, 0));
}

void PhysicsWorld::Impl::SyncBody(BodyEntry& b) {
    Rigidbody& r = *b.rigidbody;
    const Transform& t = r.transform();
    const Vector3 position = t.position();
    const Quaternion rotation = t.rotation();
    // Exact comparison works because WriteBack stores the values read back from the transform; a
    // difference means that something else wrote to it.
    if (position == b.writtenPosition && rotation == b.writtenRotation)
        return;
    // Game code wrote the transform: the body jumps there, with no blend from the old pose.
    const btTransform pose = ToBt(position, rotation);
    b.body->setWorldTransform(pose);
    b.body->setInterpolationWorldTransform(pose);
    b.writtenPosition = position;
    b.writtenRotation = rotation;
    // Previous and current pose become equal, so interpolation shows the new place at once instead
    // of sliding towards it.
    r.previousPosition_ = r.currentPosition_ = position;
    r.previousRotation_ = r.currentRotation_ = rotation;
}

// Finds the nearest body on parent or above it. The last answer is cached, so siblings synced one
// after another walk the hierarchy once. The valid flag is needed because a null parent is a
// legitimate key. Sync must clear the cache before each pass.
BodyEntry* PhysicsWorld::Impl::BodyAbove(const Transform* parent) {
    if (bodyByObject.empty())
        return nullptr;
    if (parentBody.valid && parentBody.parent == parent)
        return parentBody.body;
    parentBody.valid = true;
    parentBody.parent = parent;
    parentBody.body = nullptr;
    for (const Transform* t = parent; t; t = t->parent()) {
        if (auto it = bodyByObject.find(&t->gameObject()); it != bodyByObject.end()) {
            parentBody.body = it->second;
            break;
        }
    }
    return parentBody.body;
}
// Brings one collider up to date with the least work: a full re-place when its body or trigger
// state changed, a new shape when its size changed, or just a new pose. A body on the collider's
// own object wins over one further up.
void PhysicsWorld::Impl::SyncCollider(ColliderEntry& c) {
    const Collider& collider = *c.collider;
    const Transform& t = collider.transform();
    BodyEntry* body = BodyAbove(t.parent());
    if (!bodyByObject.empty()) {
        if (auto it = bodyByObject.find(&t.gameObject()); it != bodyByObject.end()) {
            body = it->second;
        }
    }
    const bool trigger = collider.isTrigger();
    // Reading the world values also lets the transform tell of its next change.
    const Collider::Shape shape = collider.ScaledShape(t.lossyScale());
    const Vector3 position = t.TransformPoint(collider.center());
    const Quaternion rotation = t.rotation();
    const bool shapeChanged = !c.shape || !(shape == c.world.shape);
    const bool poseChanged = position != c.world.position || rotation != c.world.rotation;
    c.world.position = position;
    c.world.rotation = rotation;
    if (shapeChanged || poseChanged) {
        c.world.shape = shape;
        c.bounds = detail::ShapeBounds(c.world);
        QueueTree(c);
    }
    // Unplace comes first because it takes the old shape out of Bullet; only then may MakeShape's
    // result replace and free it.
    if (!c.placed || c.body != body || c.trigger != trigger) {
        Unplace(c);
        c.trigger = trigger;
        c.shape = MakeShape(shape);
        Place(c, body);
        QueueTree(c);
        return;
    }
    if (shapeChanged) {
        // The old shape has to outlive this block: a child shape is still referenced by the
        // compound until RebuildCompound below replaces it.
        std::unique_ptr<btCollisionShape> old = std::move(c.shape);
        c.shape = MakeShape(shape);
        if (c.object) {
            c.object->setCollisionShape(c.shape.get());
            RefreshPairs(c.object.get());
        }
    }
    if (c.object) {
        if (poseChanged || shapeChanged) {
            c.object->setWorldTransform(ToBt(position, rotation));
            world.updateSingleAabb(c.object.get());
        }
        return;
    }
    // When a body carries its colliders along, their world poses change but their local poses do
    // not, so the usual case ends here without touching the compound.
    const Transform& bt = c.body->rigidbody->transform();
    const Quaternion inv = glm::inverse(bt.rotation());
    const Vector3 localPosition = inv * (position - bt.position());
    const Quaternion localRotation = inv * rotation;
    const bool moved =
        !Near(localPosition, c.localPosition) || !Near(localRotation, c.localRotation);
    c.localPosition = localPosition;
    c.localRotation = localRotation;
    if (shapeChanged) {
        RebuildCompound(*c.body);
    } else if (moved) {
        c.body->compound->updateChildTransform(c.childIndex, ToBt(localPosition, localRotation));
    }
}

// The flag keeps an entry from being listed twice, which also lets Unqueue skip the search when it
// is not set.
void PhysicsWorld::Impl::QueueSync(ColliderEntry& c) {
    if (c.queued)
        return;
    c.queued = true;
    toSync.push_back(&c);
}

void PhysicsWorld::Impl::QueueTree(ColliderEntry& c) {
    if (c.treeQueued)
        return;
    c.treeQueued = true;
    toRefresh.push_back(&c);
}

// Both lists hold raw pointers, so this must run before an entry is freed.
void PhysicsWorld::Impl::Unqueue(ColliderEntry& c) {
    if (c.queued)
        std::erase(toSync, &c);
    if (c.treeQueued)
        std::erase(toRefresh, &c);
    c.queued = c.treeQueued = false;
}

// Visits the object's colliders that are registered with a world; those with a null entry_ are
// skipped.
template <class Fn>
void PhysicsWorld::Impl::ForEachCollider(const GameObject& object, Fn&& fn) {
    for (const auto& component : object.components()) {
        auto* collider = dynamic_cast<Collider*>(component.get());
        if (collider && collider->entry_)
            fn(*collider->entry_);
    }
}

// Walks the whole subtree, including parts below another body. Colliders there are queued too, but
// SyncCollider finds their nearer body again and leaves them with it.
void PhysicsWorld::Impl::QueueSubtree(const Transform& root) {
    ForEachCollider(root.gameObject(), [this](ColliderEntry& c) { QueueSync(c); });
    for (const Transform* child : root.children())
        QueueSubtree(*child);
}

// Bodies go first so that their Bullet poses match the transforms from which the colliders' local
// poses are derived. Boxes of bodies are refreshed last, when poses and compounds are final, and
// for sleeping bodies too, which updateAabbs would skip.
void PhysicsWorld::Impl::Sync() {
    for (auto& [id, b] : bodies)
        SyncBody(*b);
    if (!toSync.empty()) {
        // In creation order, as Bullet is given them, so that runs repeat exactly. The children
        // of a moved parent mostly come in that order already.
        syncing.swap(toSync);
        auto byId = [](const ColliderEntry* a, const ColliderEntry* b) { return a->id < b->id; };
        if (!std::is_sorted(syncing.begin(), syncing.end(), byId))
            std::sort(syncing.begin(), syncing.end(), byId);
        parentBody.valid = false;  // transforms may have moved since the last sync
        for (ColliderEntry* c : syncing) {
            c->queued = false;
            SyncCollider(*c);
        }
        syncing.clear();
    }
    for (auto& [id, b] : bodies)
        world.updateSingleAabb(b->body.get());
}

// Copies simulated poses to the transforms and shifts current to previous for interpolation. The
// simulation does not move a kinematic body, so that one keeps the pose SyncBody last read and its
// transform is not written.
void PhysicsWorld::Impl::WriteBack() {
    for (auto& [id, b] : bodies) {
        Rigidbody& r = *b->rigidbody;
        Transform& t = r.transform();
        r.previousPosition_ = r.currentPosition_;
        r.previousRotation_ = r.currentRotation_;
        if (r.isKinematic()) {
            r.currentPosition_ = b->writtenPosition;
            r.currentRotation_ = b->writtenRotation;
            continue;
        }
        const btTransform& pose = b->body->getWorldTransform();
        r.currentPosition_ = FromBt(pose.getOrigin());
        r.currentRotation_ = glm::normalize(FromBt(pose.getRotation()));
        if (r.currentPosition_ != b->writtenPosition)
            t.SetPosition(r.currentPosition_);
        if (r.currentRotation_ != b->writtenRotation)
            t.SetRotation(r.currentRotation_);
        // Read back from the transform rather than copied from Bullet: for a parented object the
        // round trip through local space can change the last digits, and SyncBody would take that
        // for a teleport.
        b->writtenPosition = t.position();
        b->writtenRotation = t.rotation();
    }
}

// Maps a Bullet object and child index to a collider. An index outside the list, such as -1, is
// still clear when the body has one child; with three children the result is null and
// CollectTouches drops the point.
ColliderEntry* PhysicsWorld::Impl::Resolve(const btCollisionObject* object, int childIndex) const {
    const Owner* owner = OwnerOf(object);
    if (!owner)
        return nullptr;
    if (owner->kind == Owner::Kind::collider) {
        return const_cast<ColliderEntry*>(static_cast<const ColliderEntry*>(owner));
    }
    const auto* b = static_cast<const BodyEntry*>(owner);
    if (childIndex >= 0 && childIndex < static_cast<int>(b->children.size())) {
        return b->children[childIndex];
    }
    return b->children.size() == 1 ? b->children.front() : nullptr;
}

detail::ContactTracker::Side PhysicsWorld::Impl::SideOf(const ColliderEntry& c) const {
    detail::ContactTracker::Side side;
    side.collider = c.collider;
    side.object = &c.collider->gameObject();
    if (c.body) {
        side.body = c.body->rigidbody;
        side.bodyObject = &c.body->rigidbody->gameObject();
    }
    return side;
}

namespace {

// A pair touches when at least one point lies at negative distance, or at zero give or take
// float noise: a body set down exactly on a surface stays at distance 0 and rests there.
// Points further out (Bullet keeps them up to 2 cm away) are not a touch.
void CollectTouches(PhysicsWorld::Impl& impl) {
    detail::ContactTracker& tracker = impl.contacts;
    tracker.BeginStep();
    const int count = impl.dispatcher.getNumManifolds();
    for (int m = 0; m < count; ++m) {
        const btPersistentManifold* manifold = impl.dispatcher.getInternalManifoldPointer()[m];
        for (int i = 0; i < manifold->getNumContacts(); ++i) {
            const btManifoldPoint& p = manifold->getContactPoint(i);
            // Written as a negation so that a NaN distance is skipped as well.
            if (!(p.getDistance() <= kTouchTolerance))
                continue;
            ColliderEntry* c0 = impl.Resolve(manifold->getBody0(), p.m_index0);
            ColliderEntry* c1 = impl.Resolve(manifold->getBody1(), p.m_index1);
            if (!c0 || !c1 || c0 == c1)
                continue;
            if (!detail::LayersCollide(LayerMask::Bit(c0->layer()), LayerMask::Bit(c1->layer()))) {
                continue;
            }
            // The collider created first is always side a, whichever order Bullet used, so a pair
            // has one key. If Bullet reports ids 7 and 3, swap is true: a is 3, the two points
            // trade places, and the normal, which Bullet points from its second body to its first,
            // is negated to point towards a.
            const bool swap = c1->id < c0->id;
            const ColliderEntry& a = swap ? *c1 : *c0;
            const ColliderEntry& b = swap ? *c0 : *c1;
            bool fresh = false;
            detail::ContactTracker::Touch& touch =
                tracker.Touching(detail::PairKey{a.id, b.id}, a.trigger || b.trigger, fresh);
            // The sides are filled in once per new touch; further points of the same pair are only
            // appended to its contacts.
            if (fresh) {
                touch.a = impl.SideOf(a);
                touch.b = impl.SideOf(b);
            }
            detail::RawContact raw;
            raw.pointOnA = FromBt(swap ? p.m_positionWorldOnB : p.m_positionWorldOnA);
            raw.pointOnB = FromBt(swap ? p.m_positionWorldOnA : p.m_positionWorldOnB);
            raw.normalTowardA = FromBt(swap ? -p.m_normalWorldOnB : p.m_normalWorldOnB);
            raw.separation = p.getDistance();
            touch.contacts.push_back(raw);
        }
    }
    tracker.EndStep();
}

}  // namespace

PhysicsWorld::PhysicsWorld(Scene& scene) : impl_(std::make_unique<Impl>(scene)) {}

PhysicsWorld::~PhysicsWorld() = default;

// Rejects zero, negative, NaN and infinite steps before anything changes. Contacts are gathered
// after WriteBack, when the transforms already hold the new poses.
void PhysicsWorld::FixedStep(float dt) {
    if (!(dt > 0) || !std::isfinite(dt))
        return;
    impl_->Sync();
    // Zero substeps makes Bullet advance by exactly dt in one step, without its own time
    // accumulator or interpolation.
    impl_->world.stepSimulation(dt, 0, dt);
    impl_->WriteBack();
    impl_->lastStepTime = Time::time();
    CollectTouches(*impl_);
}

void PhysicsWorld::SyncTransforms() {
    impl_->Sync();
}

Vector3 PhysicsWorld::gravity() const {
    return impl_->gravity;
}

void PhysicsWorld::SetGravity(const Vector3& g) {
    if (!detail::Finite(g))
        return;
    impl_->gravity = g;
    impl_->world.setGravity(ToBt(g));
    // Bodies ignore the world's gravity because of BT_DISABLE_WORLD_GRAVITY, so the new value has
    // to be given to each of them.
    for (auto& [id, b] : impl_->bodies)
        impl_->ApplyBodySettings(*b);
}

// With a fixed step of 0.02 s and 0.005 s passed since the last one, the result is 0.25. A late
// step is held at 1, so poses are not extrapolated.
float PhysicsWorld::InterpolationAlpha() const {
    const double since = Time::time() - impl_->lastStepTime;
    return std::clamp(static_cast<float>(since / Time::fixedDeltaTime()), 0.0f, 1.0f);
}

std::size_t PhysicsWorld::colliderCount() const {
    return impl_->colliders.size();
}
std::size_t PhysicsWorld::bodyCount() const {
    return impl_->bodies.size();
}

// Registers the collider but gives Bullet nothing yet; the next Sync places it. A second call for
// the same collider does nothing.
void PhysicsWorld::Add(Collider* collider) {
    if (collider->entry_)
        return;
    auto entry = std::make_unique<ColliderEntry>();
    entry->impl = impl_.get();
    entry->collider = collider;
    entry->id = impl_->nextId++;
    collider->entry_ = entry.get();
    collider->transform().AddWatcher(entry.get());
    impl_->QueueSync(*entry);
    impl_->colliders.emplace(entry->id, std::move(entry));
}

void PhysicsWorld::Remove(Collider* collider) {
    ColliderEntry* entry = collider->entry_;
    if (!entry)
        return;
    // A body resting on it must not stay asleep in mid-air.
    for (const Ref<Rigidbody>& body : impl_->contacts.Forget(entry->id)) {
        if (body)
            body->WakeUp();
    }
    // Bullet, the queues, the query tree and the transform each hold a pointer to the entry or its
    // shape, so all are detached before erase frees it.
    impl_->Unplace(*entry);
    impl_->Unqueue(*entry);
    if (entry->leaf)
        impl_->queryTree.remove(entry->leaf);
    collider->transform().RemoveWatcher(entry);
    collider->entry_ = nullptr;
    impl_->colliders.erase(entry->id);
}

void PhysicsWorld::Add(Rigidbody* rigidbody) {
    if (rigidbody->entry_)
        return;
    auto entry = std::make_unique<BodyEntry>();
    entry->rigidbody = rigidbody;
    entry->id = impl_->nextId++;
    // An empty compound stands in until the next Sync attaches the colliders, since the body needs
    // a shape from the start.
    entry->compound = std::make_unique<btCompoundShape>();
    const Transform& t = rigidbody->transform();
    entry->writtenPosition = t.position();
    entry->writtenRotation = t.rotation();
    // No motion state is passed: SyncBody and WriteBack carry the poses between transform and body
    // instead.
    btRigidBody::btRigidBodyConstructionInfo info(rigidbody->mass(), nullptr,
                                                  entry->compound.get());
    info.m_friction = kFriction;
    info.m_startWorldTransform = ToBt(entry->writtenPosition, entry->writtenRotation);
    entry->body = std::make_unique<btRigidBody>(info);
    // Must be set before ApplyBodySettings adds the body to the world, because the pair filter
    // rejects objects without an owner.
    entry->body->setUserPointer(static_cast<Owner*>(entry.get()));
    // Bullet's own thresholds (0.8 m/s) would put a slowly sliding body to sleep.
    entry->body->setSleepingThresholds(0.1f, 0.1f);
    rigidbody->previousPosition_ = rigidbody->currentPosition_ = entry->writtenPosition;
    rigidbody->previousRotation_ = rigidbody->currentRotation_ = entry->writtenRotation;
    rigidbody->entry_ = entry.get();
    impl_->ApplyBodySettings(*entry);
    // Restores the velocities that Remove saved or that were set while the body was not in the
    // world.
    if (!rigidbody->isKinematic()) {
        entry->body->setLinearVelocity(ToBt(rigidbody->velocity_));
        entry->body->setAngularVelocity(ToBt(rigidbody->angularVelocity_));
    }
    ++impl_->proxyCount;
    impl_->QueueSubtree(rigidbody->transform());  // its colliders join it
    // If the object already has a registered body, emplace keeps that one as the owner of its
    // colliders.
    impl_->bodyByObject.emplace(&rigidbody->gameObject(), entry.get());
    impl_->bodies.emplace(entry->id, std::move(entry));
}

void PhysicsWorld::Remove(Rigidbody* rigidbody) {
    BodyEntry* entry = rigidbody->entry_;
    if (!entry)
        return;
    rigidbody->velocity_ = FromBt(entry->body->getLinearVelocity());
    rigidbody->angularVelocity_ = FromBt(entry->body->getAngularVelocity());
    // Its colliders turn static (or join another body) at the next sync.
    for (ColliderEntry* child : entry->children) {
        child->body = nullptr;
        child->childIndex = -1;
        child->placed = false;
        impl_->QueueSync(*child);
    }
    entry->children.clear();
    // Iterates over a copy, because Unplace erases the trigger from entry->triggers.
    for (ColliderEntry* trigger : std::vector<ColliderEntry*>(entry->triggers)) {
        impl_->Unplace(*trigger);
        impl_->QueueSync(*trigger);
    }
    impl_->world.removeRigidBody(entry->body.get());
    --impl_->proxyCount;
    rigidbody->entry_ = nullptr;
    const GameObject* object = &rigidbody->gameObject();
    impl_->bodies.erase(entry->id);
    if (impl_->bodyByObject[object] == entry) {
        impl_->bodyByObject.erase(object);
        for (auto& [id, other] : impl_->bodies) {  // a second body on the same object takes over
            if (&other->rigidbody->gameObject() == object) {
                impl_->bodyByObject.emplace(object, other.get());
                break;
            }
        }
    }
}

void PhysicsWorld::Reconfigure(Rigidbody* rigidbody) {
    if (rigidbody->entry_)
        impl_->ApplyBodySettings(*rigidbody->entry_);
}

}  // namespace engine
