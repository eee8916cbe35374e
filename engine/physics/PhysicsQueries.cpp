#include <algorithm>
#include <cmath>

#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/detail/PhysicsWorldImpl.h"

namespace engine {

using detail::ColliderEntry;
using detail::Finite;

namespace {

// Slab test of a ray against a box, with a little slack for points on its surface.
bool RayMeetsBox(const Bounds& b, const Vector3& origin, const Vector3& dir, float length) {
    const Vector3 lo = b.min() - Vector3(1e-4f);
    const Vector3 hi = b.max() + Vector3(1e-4f);
    float t0 = 0;
    float t1 = length;
    for (int i = 0; i < 3; ++i) {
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

bool SphereMeetsBox(const Bounds& b, const Vector3& center, float radius) {
    const Vector3 closest = glm::clamp(center, b.min(), b.max());
    return glm::length(center - closest) <= radius + 1e-4f;
}

bool Wanted(const ColliderEntry& c, std::uint32_t layerMask, QueryTriggerInteraction triggers) {
    if (c.trigger && triggers == QueryTriggerInteraction::Ignore)
        return false;
    // Read live: a layer change does not mark the world for a sync.
    return (LayerMask::Bit(c.collider->gameObject().layer()) & layerMask) != 0;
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
    struct Found {
        float distance;
        std::uint64_t id;
        RaycastHit hit;
    };
    std::vector<Found> found;
    float limit = maxDistance;  // infinity is fine for the shape tests
    for (auto& [id, c] : impl.colliders) {
        if (!c->placed || !RayMeetsBox(c->bounds, origin, dir, limit))
            continue;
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
    std::vector<Collider*> out;
    for (auto& [id, c] : impl_->colliders) {
        if (!c->placed || !Wanted(*c, layerMask, triggers))
            continue;
        if (SphereMeetsBox(c->bounds, center, radius) &&
            detail::SphereOverlaps(c->world, center, radius)) {
            out.push_back(c->collider);
        }
    }
    return out;
}

}  // namespace engine
