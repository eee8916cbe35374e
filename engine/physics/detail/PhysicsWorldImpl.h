#pragma once

// Bullet stays behind this header: only the physics module's sources include it.

#include <BulletCollision/BroadphaseCollision/btDbvt.h>
#include <btBulletDynamicsCommon.h>

#include <cmath>
#include <cstdint>
#include <map>
#include <memory>
#include <unordered_map>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/physics/Collider.h"
#include "engine/physics/LayerMask.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/detail/ContactTracker.h"
#include "engine/physics/detail/ShapeMath.h"

namespace engine::detail {

inline btVector3 ToBt(const Vector3& v) {
    return btVector3(v.x, v.y, v.z);
}
inline Vector3 FromBt(const btVector3& v) {
    return Vector3(v.x(), v.y(), v.z());
}
inline btQuaternion ToBt(const Quaternion& q) {
    return btQuaternion(q.x, q.y, q.z, q.w);
}
inline Quaternion FromBt(const btQuaternion& q) {
    return Quaternion(q.w(), q.x(), q.y(), q.z());
}
inline btTransform ToBt(const Vector3& p, const Quaternion& q) {
    return btTransform(ToBt(q), ToBt(p));
}

/// No component is NaN or infinite.
inline bool Finite(const Vector3& v) {
    return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z);
}

/// 1 on each axis the constraints leave free, 0 on each frozen one.
inline Vector3 LinearFactor(RigidbodyConstraints c) {
    return Vector3(HasConstraint(c, RigidbodyConstraints::FreezePositionX) ? 0.0f : 1.0f,
                   HasConstraint(c, RigidbodyConstraints::FreezePositionY) ? 0.0f : 1.0f,
                   HasConstraint(c, RigidbodyConstraints::FreezePositionZ) ? 0.0f : 1.0f);
}
inline Vector3 AngularFactor(RigidbodyConstraints c) {
    return Vector3(HasConstraint(c, RigidbodyConstraints::FreezeRotationX) ? 0.0f : 1.0f,
                   HasConstraint(c, RigidbodyConstraints::FreezeRotationY) ? 0.0f : 1.0f,
                   HasConstraint(c, RigidbodyConstraints::FreezeRotationZ) ? 0.0f : 1.0f);
}

struct BodyEntry;

/// What the user pointer of a Bullet object points at.
struct Owner {
    enum class Kind { collider, body };
    explicit Owner(Kind k) : kind(k) {}
    Kind kind;
};

/// A collider taking part in the world. Triggers and colliders without a body have their own
/// Bullet object; solid colliders of a body are children of the body's compound shape. It
/// watches its transform, so that only colliders that moved or changed are synced.
struct ColliderEntry : Owner, TransformWatcher {
    ColliderEntry() : Owner(Kind::collider) {}
    void OnTransformChanged(Transform&) override;
    int layer() const { return collider->gameObject().layer(); }

    PhysicsWorld::Impl* impl = nullptr;
    Collider* collider = nullptr;
    std::uint64_t id = 0;  // creation order in the world; orders pairs and query results
    bool trigger = false;
    bool placed = false;      // has a Bullet object or a compound slot
    bool queued = false;      // waits in the world's list of colliders to sync
    bool treeQueued = false;  // waits in the list of query-tree leaves to refresh
    BodyEntry* body = nullptr;
    int childIndex = -1;
    PlacedShape world;           // shape and pose as last given to Bullet
    Bounds bounds;               // world box around `world`, for queries
    btDbvtNode* leaf = nullptr;  // in the query tree, with room to move
    Vector3 leafCenter{0};       // centre of `bounds` when the leaf was last refreshed
    Vector3 localPosition{0};    // relative to the body, for compound children
    Quaternion localRotation{1, 0, 0, 0};
    std::unique_ptr<btCollisionShape> shape;
    std::unique_ptr<btCollisionObject> object;
};

/// A rigidbody taking part in the world.
struct BodyEntry : Owner {
    BodyEntry() : Owner(Kind::body) {}
    /// Layers of its compound children, as they are now.
    std::uint32_t layerBits() const;

    Rigidbody* rigidbody = nullptr;
    std::uint64_t id = 0;
    std::vector<ColliderEntry*> children;  // solid colliders, in its compound shape
    std::vector<ColliderEntry*> triggers;  // trigger colliders moving with it
    std::unique_ptr<btCompoundShape> compound;
    std::unique_ptr<btRigidBody> body;
    Vector3 writtenPosition{0};  // transform pose after our last write; anything else teleports
    Quaternion writtenRotation{1, 0, 0, 0};
};

/// The dynamics world, with one change: only bodies get their boxes refreshed by the step.
/// Static colliders and triggers get theirs from the sync, when they move, so thousands of
/// still ones cost nothing per step.
class DynamicsWorld : public btDiscreteDynamicsWorld {
public:
    using btDiscreteDynamicsWorld::btDiscreteDynamicsWorld;
    void updateAabbs() override;
};

/// Which pairs may ever touch: not within one body, at least one body, and at least one dynamic
/// body unless a trigger is involved. Layers are checked per step, since they may change.
class PairFilter : public btOverlapFilterCallback {
public:
    bool needBroadphaseCollision(btBroadphaseProxy* a, btBroadphaseProxy* b) const override;
};

}  // namespace engine::detail

namespace engine {

struct PhysicsWorld::Impl {
    explicit Impl(Scene& scene);
    ~Impl();

    /// Brings Bullet and the query bounds up to date with the scene: every body, and the
    /// colliders whose transform, settings or body changed since the last time.
    void Sync();
    /// Marks one collider for the next sync.
    void QueueSync(detail::ColliderEntry& c);
    /// Marks every collider on the object of `root` and below it for the next sync.
    void QueueSubtree(const Transform& root);
    /// Drops a collider from the lists that wait for a sync or a leaf refresh.
    void Unqueue(detail::ColliderEntry& c);
    /// Moves the query-tree leaves of the colliders synced since the last query.
    void RefreshQueryTree();
    void QueueTree(detail::ColliderEntry& c);
    /// The colliders on one object's components.
    template <class Fn>
    static void ForEachCollider(const GameObject& object, Fn&& fn);
    void SyncBody(detail::BodyEntry& b);
    void SyncCollider(detail::ColliderEntry& c);
    void Place(detail::ColliderEntry& c, detail::BodyEntry* body);
    void Unplace(detail::ColliderEntry& c);
    void RebuildCompound(detail::BodyEntry& b);
    void ApplyBodySettings(detail::BodyEntry& b);
    void WriteBack();
    /// False (logged once) when the broadphase has no room for another object.
    bool ReserveProxy();
    void RefreshPairs(btCollisionObject* object);
    detail::ColliderEntry* Resolve(const btCollisionObject* object, int childIndex) const;
    detail::ContactTracker::Side SideOf(const detail::ColliderEntry& c) const;

    /// The body of the nearest parent that has one, shared by siblings within one sync (track
    /// segments are siblings, so this saves walking the chain for each).
    struct ParentBody {
        const Transform* parent = nullptr;
        bool valid = false;
        detail::BodyEntry* body = nullptr;
    };
    detail::BodyEntry* BodyAbove(const Transform* parent);

    Scene& scene;
    btDefaultCollisionConfiguration configuration;
    btCollisionDispatcher dispatcher{&configuration};
    // Sweep and prune: the whole track moves by the same amount each step, which keeps its sort
    // order, where a tree broadphase would re-collide every moved leaf.
    static constexpr unsigned kMaxProxies = 16384;
    // Queries walk a tree of their own (Bullet's dbvt, below), so the broadphase keeps no ray
    // tree: its leaves would move with the track on every step.
    bt32BitAxisSweep3 broadphase{btVector3(-1e5f, -1e5f, -1e5f), btVector3(1e5f, 1e5f, 1e5f),
                                 kMaxProxies, nullptr, true};
    btSequentialImpulseConstraintSolver solver;
    detail::DynamicsWorld world{&dispatcher, &broadphase, &solver, &configuration};
    detail::PairFilter filter;
    Vector3 gravity{0, -9.81f, 0};
    double lastStepTime = 0;
    std::uint64_t nextId = 1;
    std::map<std::uint64_t, std::unique_ptr<detail::ColliderEntry>> colliders;
    std::map<std::uint64_t, std::unique_ptr<detail::BodyEntry>> bodies;
    std::unordered_map<const GameObject*, detail::BodyEntry*> bodyByObject;
    unsigned proxyCount = 0;
    bool warnedFull = false;
    std::vector<detail::ColliderEntry*> toSync;  // in no particular order; synced by id
    std::vector<detail::ColliderEntry*> syncing;
    // Bounds of the placed colliders for ray and sphere queries, refreshed lazily: a leaf moves
    // only when a query follows a sync that left its collider outside the leaf's room.
    btDbvt queryTree;
    std::vector<detail::ColliderEntry*> toRefresh;
    std::vector<const btDbvtNode*> queryStack;
    ParentBody parentBody;
    detail::ContactTracker contacts;
};

}  // namespace engine
