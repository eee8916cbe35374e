/*
 * Answers ray and sphere queries in two stages: a walk over a tree of boxes discards far
 * colliders, then exact shape tests decide. Each valid query first syncs the world with its
 * transforms and then refreshes the tree, in that order, so the boxes are current. Leaf boxes may
 * be larger than the colliders they hold, which is why the tighter bounds are tested again.
 * Results are sorted at the end, because the walk visits leaves in tree order.
 */
#include <algorithm>
#include <cmath>

#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/detail/PhysicsWorldImpl.h"

namespace engine {

using detail::ColliderEntry;
using detail::Finite;
using detail::ToBt;

namespace {

// A leaf gets room for this many more moves like its last one, plus a margin, so that a
// collider that keeps moving (the streamed track) is re-inserted only now and then.
constexpr float kLeafLookahead = 16;
// Added on every side when a leaf is re-inserted, so small moves in any direction stay inside its
// box.
constexpr float kLeafMargin = 0.1f;

// Slab test of a ray against a box, with a little slack for points on its surface.
bool RayMeetsBox(const Vector3& min, const Vector3& max, const Vector3& origin, const Vector3& dir,
                 float length) {
    const Vector3 lo = min - Vector3(1e-4f);
    const Vector3 hi = max + Vector3(1e-4f);
    float t0 = 0;
    float t1 = length;
    for (int i = 0; i < 3; ++i) {
        // A ray almost parallel to this pair of faces never crosses them, so only the origin's
        // position counts and the division by nearly zero is avoided.
        if (std::abs(dir[i]) < 1e-12f) {
            if (origin[i] < lo[i] || origin[i] > hi[i])
                return false;
            continue;
        }
        float a = (lo[i] - origin[i]) / dir[i];
        float b2 = (hi[i] - origin[i]) / dir[i];
        if (a > b2)
            std::swap(a, b2);
        t0 = std::max(t0, a);
        t1 = std::min(t1, b2);
        if (t0 > t1)
            return false;
    }
    return true;
}

// Measures from the centre to the nearest point of the box; a centre inside clamps to itself and
// gives distance 0.
bool SphereMeetsBox(const Vector3& min, const Vector3& max, const Vector3& center, float radius) {
    const Vector3 closest = glm::clamp(center, min, max);
    return glm::length(center - closest) <= radius + 1e-4f;
}

Vector3 Min(const btDbvtNode& n) {
    return detail::FromBt(n.volume.Mins());
}
Vector3 Max(const btDbvtNode& n) {
    return detail::FromBt(n.volume.Maxs());
}

bool Wanted(const ColliderEntry& c, std::uint32_t layerMask, QueryTriggerInteraction triggers) {
    if (c.trigger && triggers == QueryTriggerInteraction::Ignore)
        return false;
    return (LayerMask::Bit(c.layer()) & layerMask) != 0;
}

// Calls visit(entry) for every leaf whose box `meets` accepts; `meets` may tighten as it goes.
template <class Meets, class Visit>
void WalkTree(PhysicsWorld::Impl& impl, Meets&& meets, Visit&& visit) {
    // The stack belongs to the world and is reused between queries, so visit must not start
    // another query on the same world: that would clear the nodes still waiting.
    auto& stack = impl.queryStack;
    stack.clear();
    if (impl.queryTree.m_root)
        stack.push_back(impl.queryTree.m_root);
    while (!stack.empty()) {
        const btDbvtNode* node = stack.back();
        stack.pop_back();
        // Rejecting a branch box skips everything below it.
        if (!meets(Min(*node), Max(*node)))
            continue;
        if (node->isleaf()) {
            visit(*static_cast<ColliderEntry*>(node->data));
        } else {
            stack.push_back(node->childs[1]);
            stack.push_back(node->childs[0]);
        }
    }
}

// Every hit along a ray, nearest first; a ray of no length or with bad numbers hits nothing.
std::vector<RaycastHit> CastRay(PhysicsWorld::Impl& impl, const Vector3& origin,
                                const Vector3& direction, float maxDistance,
                                std::uint32_t layerMask, QueryTriggerInteraction triggers,
                                bool nearestOnly) {
    const float length = glm::length(direction);
    // The negated comparisons also reject NaN, for which every ordered comparison is false.
    if (!Finite(origin) || !Finite(direction) || !(length > 1e-12f) || std::isnan(maxDistance) ||
        !(maxDistance > 0)) {
        return {};
    }
    impl.Sync();
    impl.RefreshQueryTree();
    const Vector3 dir = direction / length;
    struct Found {
        float distance;
        std::uint64_t id;
        RaycastHit hit;
    };
    std::vector<Found> found;
    // Shrinks to each new hit when only the nearest is wanted. meets captures it by reference, so
    // the walk prunes branches beyond that hit.
    float limit = maxDistance;  // infinity is fine for the shape tests
    auto meets = [&](const Vector3& lo, const Vector3& hi) {
        return RayMeetsBox(lo, hi, origin, dir, limit);
    };
    WalkTree(impl, meets, [&](ColliderEntry& c) {
        // The cheap box test on the true bounds comes before the layer filter and the exact shape
        // test.
        if (!c.placed || !RayMeetsBox(c.bounds.min(), c.bounds.max(), origin, dir, limit))
            return;
        if (!Wanted(c, layerMask, triggers))
            return;
        const auto hit = detail::RayCast(c.world, origin, dir, limit);
        if (!hit)
            return;
        RaycastHit h;
        h.distance = hit->distance;
        h.point = origin + dir * hit->distance;
        h.normal = hit->normal;
        h.collider = c.collider;
        found.push_back({hit->distance, c.id, h});
        if (nearestOnly)
            limit = hit->distance;
    });
    // Equal distances fall back to the id, so ties do not depend on the order of the walk.
    std::sort(found.begin(), found.end(), [](const Found& a, const Found& b) {
        return a.distance != b.distance ? a.distance < b.distance : a.id < b.id;
    });
    std::vector<RaycastHit> out;
    for (const Found& f : found)
        out.push_back(f.hit);
    return out;
}

}  // namespace

// Brings the leaves of queued colliders up to date: inserts new ones, moves changed ones and
// removes those that are not placed or have bad bounds.
void PhysicsWorld::Impl::RefreshQueryTree() {
    for (ColliderEntry* c : toRefresh) {
        // Cleared before the early exit too, so the flag matches the list, which is emptied at the
        // end.
        c->treeQueued = false;
        // A shape with bad numbers would spoil the boxes of the whole branch.
        if (!c->placed || !Finite(c->bounds.center) || !Finite(c->bounds.extents)) {
            if (c->leaf)
                queryTree.remove(c->leaf);
            // The tree has freed the node; a null leaf makes a later refresh insert a new one.
            c->leaf = nullptr;
            continue;
        }
        btDbvtVolume volume = btDbvtVolume::FromMM(ToBt(c->bounds.min()), ToBt(c->bounds.max()));
        const Vector3 center = c->bounds.center;
        if (!c->leaf) {
            c->leaf = queryTree.insert(volume, c);
        } else {
            // Room extends only in the direction of the last move: a shift of 0.5 along x asks for
            // 8 extra units on that side. While the new bounds still fit inside the leaf's box,
            // update leaves the tree alone.
            const Vector3 room = (center - c->leafCenter) * kLeafLookahead;
            queryTree.update(c->leaf, volume, ToBt(room), kLeafMargin);
        }
        // Stored on every refresh, even when the leaf stayed put, so the next difference covers
        // one move and not the sum of several.
        c->leafCenter = center;
    }
    toRefresh.clear();
}

bool PhysicsWorld::Raycast(const Vector3& origin, const Vector3& direction, float maxDistance,
                           std::uint32_t layerMask, RaycastHit* hit,
                           QueryTriggerInteraction triggers) {
    // With nearestOnly set, the list may still hold farther hits found before the limit shrank;
    // sorting puts the nearest in front.
    const auto hits = CastRay(*impl_, origin, direction, maxDistance, layerMask, triggers, true);
    if (hits.empty())
        return false;
    if (hit)
        *hit = hits.front();
    return true;
}

std::vector<RaycastHit> PhysicsWorld::RaycastAll(const Vector3& origin, const Vector3& direction,
                                                 float maxDistance, std::uint32_t layerMask,
                                                 QueryTriggerInteraction triggers) {
    return CastRay(*impl_, origin, direction, maxDistance, layerMask, triggers, false);
}

std::vector<Collider*> PhysicsWorld::OverlapSphere(const Vector3& center, float radius,
                                                   std::uint32_t layerMask,
                                                   QueryTriggerInteraction triggers) {
    // A radius of zero is allowed and works as a point query.
    if (!Finite(center) || !std::isfinite(radius) || radius < 0)
        return {};
    impl_->Sync();
    impl_->RefreshQueryTree();
    std::vector<const ColliderEntry*> found;
    auto meets = [&](const Vector3& lo, const Vector3& hi) {
        return SphereMeetsBox(lo, hi, center, radius);
    };
    WalkTree(*impl_, meets, [&](ColliderEntry& c) {
        if (!c.placed || !Wanted(c, layerMask, triggers))
            return;
        // The box test spares the exact overlap test for colliders that only matched through their
        // enlarged leaf.
        if (SphereMeetsBox(c.bounds.min(), c.bounds.max(), center, radius) &&
            detail::SphereOverlaps(c.world, center, radius)) {
            found.push_back(&c);
        }
    });
    std::sort(found.begin(), found.end(),
              [](const ColliderEntry* a, const ColliderEntry* b) { return a->id < b->id; });
    std::vector<Collider*> out;
    for (const ColliderEntry* c : found)
        out.push_back(c->collider);
    return out;
}

}  // namespace engine
