/*
 * Answers ray, sphere-overlap and bounding-box queries on one placed box, ball or capsule with
 * closed formulas and no shared state. RayCast and SphereOverlaps choose the formula by the
 * shape's kind. A box query is moved into the box's own axes; a capsule is all points within
 * radius of the segment CapsuleHalfSegment gives. Ray directions must have unit length: the ball
 * test leaves their squared length out of its quadratic, and t is returned as the distance.
 */
#include "engine/physics/detail/ShapeMath.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace engine::detail {
namespace {

using Kind = Collider::Shape::Kind;

Vector3 AxisVector(int axis) {
    Vector3 v(0);
    v[std::clamp(axis, 0, 2)] = 1;
    return v;
}

// Slab test: the ray is inside the box from its latest entry to its earliest exit over the axes.
// With half extents of 1, a ray from x = -3 along +x gets t1 = 2 and t2 = 4, so it hits at 2 with
// normal (-1, 0, 0).
std::optional<RayShapeHit> RayBox(const PlacedShape& s, const Vector3& origin, const Vector3& dir,
                                  float maxDistance) {
    const Quaternion inv = glm::inverse(s.rotation);
    const Vector3 o = inv * (origin - s.position);
    const Vector3 d = inv * dir;
    const Vector3 h = s.shape.halfExtents;
    float tEnter = -std::numeric_limits<float>::infinity();
    float tExit = std::numeric_limits<float>::infinity();
    int enterAxis = -1;
    float enterSign = 0;
    for (int i = 0; i < 3; ++i) {
        // A ray parallel to this slab cannot cross its faces: it misses if it starts outside, else
        // this axis sets no limit. Skipping it also avoids a division by zero.
        if (std::abs(d[i]) < 1e-12f) {
            if (o[i] < -h[i] || o[i] > h[i])
                return std::nullopt;
            continue;
        }
        float t1 = (-h[i] - o[i]) / d[i];
        float t2 = (h[i] - o[i]) / d[i];
        float sign = -1;  // entering through the -h face
        if (t1 > t2) {
            std::swap(t1, t2);
            sign = 1;
        }
        if (t1 > tEnter) {
            tEnter = t1;
            enterAxis = i;
            enterSign = sign;
        }
        tExit = std::min(tExit, t2);
    }
    // No entry axis means a direction of practically zero; a negative entry means the origin is
    // inside the box or already past it.
    if (enterAxis < 0 || tEnter > tExit || tEnter < 0 || tEnter > maxDistance) {
        return std::nullopt;
    }
    Vector3 n(0);
    n[enterAxis] = enterSign;
    return RayShapeHit{tEnter, s.rotation * n};
}

// Ray against a ball; only entries from outside count.
std::optional<RayShapeHit> RayBall(const Vector3& c, float r, const Vector3& origin,
                                   const Vector3& dir, float maxDistance) {
    const Vector3 m = origin - c;
    const float b = glm::dot(m, dir);
    const float cc = glm::dot(m, m) - r * r;
    if (cc <= 0)
        return std::nullopt;  // starts inside
    if (b > 0)
        return std::nullopt;
    const float disc = b * b - cc;
    if (disc < 0)
        return std::nullopt;
    // The smaller root is the entry. With r = 1 and a start 3 before the centre, b = -3, cc = 8
    // and disc = 1, so t = 2.
    const float t = -b - std::sqrt(disc);
    if (t < 0 || t > maxDistance)
        return std::nullopt;
    return RayShapeHit{t, glm::normalize(origin + dir * t - c)};
}

float DistanceToSegment(const Vector3& p, const Vector3& a, const Vector3& b) {
    const Vector3 ab = b - a;
    const float len2 = glm::dot(ab, ab);
    const float t = len2 > 0 ? std::clamp(glm::dot(p - a, ab) / len2, 0.0f, 1.0f) : 0.0f;
    return glm::length(p - (a + ab * t));
}

std::optional<RayShapeHit> RayCapsule(const PlacedShape& s, const Vector3& origin,
                                      const Vector3& dir, float maxDistance) {
    const Vector3 half = CapsuleHalfSegment(s);
    const Vector3 a = s.position - half;
    const Vector3 b = s.position + half;
    const float r = s.shape.radius;
    // Tested for the whole capsule because RayBall rejects only starts inside its own ball: from
    // the middle, a ray along the axis could otherwise hit the far cap.
    if (DistanceToSegment(origin, a, b) <= r)
        return std::nullopt;  // starts inside
    std::optional<RayShapeHit> best;
    auto keep = [&best](std::optional<RayShapeHit> h) {
        if (h && (!best || h->distance < best->distance))
            best = h;
    };
    keep(RayBall(a, r, origin, dir, maxDistance));
    keep(RayBall(b, r, origin, dir, maxDistance));
    // The cylinder between the caps.
    const Vector3 axis = b - a;
    const float len = glm::length(axis);
    if (len > 1e-6f) {
        const Vector3 u = axis / len;
        const Vector3 m = origin - a;
        // Without the parts along the axis this is a ray against a circle. dPerp can be shorter
        // than 1, so qa stays in the formula.
        const Vector3 dPerp = dir - u * glm::dot(dir, u);
        const Vector3 mPerp = m - u * glm::dot(m, u);
        const float qa = glm::dot(dPerp, dPerp);
        const float qb = glm::dot(mPerp, dPerp);
        const float qc = glm::dot(mPerp, mPerp) - r * r;
        const float disc = qb * qb - qa * qc;
        if (qa > 1e-12f && disc >= 0) {
            const float t = (-qb - std::sqrt(disc)) / qa;
            const float along = glm::dot(m + dir * t, u);
            // Hits on the endless cylinder beyond either end are dropped; the balls cover the
            // caps.
            if (t >= 0 && t <= maxDistance && along >= 0 && along <= len) {
                const Vector3 p = origin + dir * t;
                keep(RayShapeHit{t, glm::normalize(p - (a + u * along))});
            }
        }
    }
    return best;
}

}  // namespace

Vector3 CapsuleHalfSegment(const PlacedShape& s) {
    // Height includes the caps: height 2 and radius 0.5 leave 0.5 on each side of the centre. A
    // height below the diameter gives 0, which makes the capsule a ball.
    const float half = std::max(0.0f, s.shape.height * 0.5f - s.shape.radius);
    return s.rotation * (AxisVector(s.shape.axis) * half);
}

std::optional<RayShapeHit> RayCast(const PlacedShape& s, const Vector3& origin,
                                   const Vector3& direction, float maxDistance) {
    switch (s.shape.kind) {
        case Kind::box:
            return RayBox(s, origin, direction, maxDistance);
        case Kind::sphere:
            return RayBall(s.position, s.shape.radius, origin, direction, maxDistance);
        case Kind::capsule:
            return RayCapsule(s, origin, direction, maxDistance);
    }
    return std::nullopt;
}

bool SphereOverlaps(const PlacedShape& s, const Vector3& center, float radius) {
    switch (s.shape.kind) {
        case Kind::box: {
            const Vector3 local = glm::inverse(s.rotation) * (center - s.position);
            const Vector3 h = s.shape.halfExtents;
            const Vector3 closest = glm::clamp(local, -h, h);
            return glm::length(local - closest) <= radius;
        }
        case Kind::sphere:
            return glm::length(center - s.position) <= radius + s.shape.radius;
        case Kind::capsule: {
            const Vector3 half = CapsuleHalfSegment(s);
            return DistanceToSegment(center, s.position - half, s.position + half) <=
                   radius + s.shape.radius;
        }
    }
    return false;
}

Bounds ShapeBounds(const PlacedShape& s) {
    Vector3 extents(s.shape.radius);
    if (s.shape.kind == Kind::box) {
        const glm::mat3 m = glm::mat3_cast(s.rotation);
        const Vector3 h = s.shape.halfExtents;
        for (int row = 0; row < 3; ++row) {
            // glm indexes columns first, so this adds up the reach of the three box axes along one
            // world axis. Half extents of 1 turned 45 degrees about z reach 0.707 + 0.707 = 1.414
            // along x.
            extents[row] =
                std::abs(m[0][row]) * h.x + std::abs(m[1][row]) * h.y + std::abs(m[2][row]) * h.z;
        }
    } else if (s.shape.kind == Kind::capsule) {
        extents += glm::abs(CapsuleHalfSegment(s));
    }
    return Bounds(s.position, extents * 2.0f);
}

}  // namespace engine::detail
