#include <algorithm>
#include <cmath>

#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/detail/PhysicsWorldImpl.h"

namespace engine {

using detail::BodyEntry;
using detail::ColliderEntry;
using detail::FromBt;
using detail::Owner;
using detail::ToBt;

namespace {

bool Finite(const Vector3& v) {
    return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z);
}

void AddEntriesOf(const btCollisionObject* object, std::vector<ColliderEntry*>& out) {
    const auto* owner = static_cast<const Owner*>(object->getUserPointer());
    if (!owner)
        return;
    if (owner->kind == Owner::Kind::collider) {
        out.push_back(const_cast<ColliderEntry*>(static_cast<const ColliderEntry*>(owner)));
        return;
    }
    const auto* body = static_cast<const BodyEntry*>(owner);
    out.insert(out.end(), body->children.begin(), body->children.end());
}

struct BoxCandidates : btBroadphaseAabbCallback {
    std::vector<ColliderEntry*>* out = nullptr;
    bool process(const btBroadphaseProxy* proxy) override {
        AddEntriesOf(static_cast<const btCollisionObject*>(proxy->m_clientObject), *out);
        return true;
    }
};

struct RayCandidates : btBroadphaseRayCallback {
    std::vector<ColliderEntry*>* out = nullptr;
    bool process(const btBroadphaseProxy* proxy) override {
        AddEntriesOf(static_cast<const btCollisionObject*>(proxy->m_clientObject), *out);
        return true;
    }
};

bool Wanted(const ColliderEntry& c, std::uint32_t layerMask, QueryTriggerInteraction triggers) {
    if (c.trigger && triggers == QueryTriggerInteraction::Ignore)
        return false;
    return (LayerMask::Bit(c.layer) & layerMask) != 0;
}

void SortById(std::vector<ColliderEntry*>& entries) {
    std::sort(entries.begin(), entries.end(),
              [](const ColliderEntry* a, const ColliderEntry* b) { return a->id < b->id; });
    entries.erase(std::unique(entries.begin(), entries.end()), entries.end());
}

// Every hit along a ray, nearest first; a ray of no length or with bad numbers hits nothing.
std::vector<RaycastHit> CastRay(PhysicsWorld::Impl& impl, const Vector3& origin,
                                const Vector3& direction, float maxDistance,
                                std::uint32_t layerMask, QueryTriggerInteraction triggers,
                                bool nearestOnly) {
    const float length = glm::length(direction);
    if (!Finite(origin) || !Finite(direction) || !(length > 1e-12f) || std::isnan(maxDistance) ||
        !(maxDistance > 0)) {
        return {};
    }
    impl.Sync();
    const Vector3 dir = direction / length;
    // An unlimited ray ends just past the farthest corner of everything in the world.
    btVector3 lo, hi;
    impl.broadphase.getBroadphaseAabb(lo, hi);
    const Vector3 far = glm::max(glm::abs(FromBt(lo) - origin), glm::abs(FromBt(hi) - origin));
    const float reach = std::min(maxDistance, glm::length(far) + 1.0f);

    std::vector<ColliderEntry*> candidates;
    RayCandidates rayCallback;
    rayCallback.out = &candidates;
    for (int i = 0; i < 3; ++i) {
        rayCallback.m_rayDirectionInverse[i] = dir[i] == 0 ? BT_LARGE_FLOAT : 1.0f / dir[i];
        rayCallback.m_signs[i] = rayCallback.m_rayDirectionInverse[i] < 0;
    }
    rayCallback.m_lambda_max = reach;
    impl.broadphase.rayTest(ToBt(origin), ToBt(origin + dir * reach), rayCallback);
    SortById(candidates);

    struct Found {
        float distance;
        std::uint64_t id;
        RaycastHit hit;
    };
    std::vector<Found> found;
    float limit = reach;
    for (ColliderEntry* c : candidates) {
        if (!Wanted(*c, layerMask, triggers))
            continue;
        const auto hit = detail::RayCast(c->world, origin, dir, limit);
        if (!hit)
            continue;
        RaycastHit h;
        h.distance = hit->distance;
        h.point = origin + dir * hit->distance;
        h.normal = hit->normal;
        h.collider = c->collider;
        found.push_back({hit->distance, c->id, h});
        if (nearestOnly)
            limit = hit->distance;
    }
    std::sort(found.begin(), found.end(), [](const Found& a, const Found& b) {
        return a.distance != b.distance ? a.distance < b.distance : a.id < b.id;
    });
    std::vector<RaycastHit> out;
    for (const Found& f : found)
        out.push_back(f.hit);
    return out;
}

}  // namespace

bool PhysicsWorld::Raycast(const Vector3& origin, const Vector3& direction, float maxDistance,
                           std::uint32_t layerMask, RaycastHit* hit,
                           QueryTriggerInteraction triggers) {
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
    if (!Finite(center) || !std::isfinite(radius) || radius < 0)
        return {};
    impl_->Sync();
    std::vector<ColliderEntry*> candidates;
    BoxCandidates box;
    box.out = &candidates;
    impl_->broadphase.aabbTest(ToBt(center - Vector3(radius)), ToBt(center + Vector3(radius)), box);
    SortById(candidates);
    std::vector<Collider*> out;
    for (ColliderEntry* c : candidates) {
        if (Wanted(*c, layerMask, triggers) && detail::SphereOverlaps(c->world, center, radius)) {
            out.push_back(c->collider);
        }
    }
    return out;
}

}  // namespace engine
