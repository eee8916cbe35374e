/*
 * Derives corners from the stored centre and half size, so the corner-based edits all go through
 * SetMinMax.
 */
#include "engine/physics/Bounds.h"

namespace engine {

void Bounds::SetMinMax(const Vector3& lo, const Vector3& hi) {
    center = (lo + hi) * 0.5f;
    extents = (hi - lo) * 0.5f;
}

bool Bounds::Contains(const Vector3& p) const {
    const Vector3 lo = min();
    const Vector3 hi = max();
    return p.x >= lo.x && p.x <= hi.x && p.y >= lo.y && p.y <= hi.y && p.z >= lo.z && p.z <= hi.z;
}

// Per axis, half sizes 1 and 2 reach 3, so centres 3 apart still touch.
bool Bounds::Intersects(const Bounds& o) const {
    const Vector3 d = glm::abs(center - o.center);
    const Vector3 reach = extents + o.extents;
    return d.x <= reach.x && d.y <= reach.y && d.z <= reach.z;
}

void Bounds::Encapsulate(const Vector3& p) {
    SetMinMax(glm::min(min(), p), glm::max(max(), p));
}

}  // namespace engine
