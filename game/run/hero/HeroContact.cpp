/*
 * Turns the facts of one contact into a collider class in two steps: the touch point gives a first
 * class, then the barrier record may override it. Wall flags turn a front or bottom hit into a
 * side one. Nothing is stored, so the result depends on the passed contact alone.
 */
#include "game/run/hero/HeroContact.h"

#include <cmath>

namespace game {
namespace {

// The obstacle stands in the lane the hero is leaving: hitting it is hitting it head-on.
bool InLaneLeft(const HeroContact& c) {
    return std::fabs(c.obstaclePosition.x - c.laneLeftX) < 1.5f;
}

TypeCollider ByPoint(const HeroContact& c) {
    if (!c.localPoint)
        return TypeCollider::front;
    const engine::Vector3& p = *c.localPoint;
    // A roll raises the limit from -0.4 to -0.1, so more of the body counts as its underside.
    if (p.y < (c.rolling ? -0.1f : -0.4f)) {
        // Touched from above, but well below the obstacle's top: that is its face.
        const bool mayFall = !c.hasRecord || c.typeBarrier != TypeBarrier::neverFall;
        // An obstacle at y 1 with scale 4 has its top at 3, so a touch below 1.5 is a front hit.
        const float top = c.obstaclePosition.y + c.obstacleScaleY * 0.5f;
        if (c.hasRecord && mayFall && c.worldPointY < top - 1.5f)
            return TypeCollider::front;
        return TypeCollider::bottom;
    }
    if (p.x < -0.05f || p.x > 0.05f) {
        if (InLaneLeft(c))
            return TypeCollider::front;
        return p.x < 0 ? TypeCollider::left : TypeCollider::right;
    }
    if (c.obstaclePosition.z < c.heroZ)
        return TypeCollider::bottom;  // already behind the hero
    if (c.hasRecord && c.typeBarrier == TypeBarrier::neverFall && InLaneLeft(c))
        return TypeCollider::bottom;
    return TypeCollider::front;
}

HeroContactClass WallTest(const HeroContact& c, TypeCollider type) {
    if (c.isWallLeft)
        return {TypeCollider::left, false};
    if (c.isWallRight)
        return {TypeCollider::right, false};
    return {type, type == TypeCollider::bottom};
}

}  // namespace

HeroContactClass ClassifyHeroContact(const HeroContact& c) {
    const TypeCollider type = ByPoint(c);
    if (!c.hasRecord)
        return {type, type == TypeCollider::bottom};
    switch (c.typeBarrier) {
        case TypeBarrier::slowSpeed:
            return {TypeCollider::slower, false};
        case TypeBarrier::alwaysFall:
            return WallTest(c, TypeCollider::front);
        default:
            break;
    }
    // Left and right touches skip the wall test and never report standing.
    if (type == TypeCollider::front || type == TypeCollider::bottom)
        return WallTest(c, type);
    return {type, false};
}

}  // namespace game
