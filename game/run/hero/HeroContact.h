#pragma once

#include <optional>

#include "engine/core/MathTypes.h"
#include "game/state/GameTypes.h"

namespace game {

/// The facts of one contact of the hero's body that decide what kind of hit it is.
struct HeroContact {
    /// The last contact point in the local frame of the hero's body collider, and in the world.
    std::optional<engine::Vector3> localPoint;
    float worldPointY = 0;
    bool rolling = false;
    /// The obstacle's position and local scale y, the hero's z and the x of the lane being left.
    engine::Vector3 obstaclePosition{0, 0, 0};
    float obstacleScaleY = 1;
    float heroZ = 0;
    float laneLeftX = 0;
    /// The obstacle's barrier record, when it has one.
    bool hasRecord = false;
    TypeBarrier typeBarrier = TypeBarrier::normal;
    bool isWallLeft = false;
    bool isWallRight = false;
};

/// What a contact is: its class, and whether the hero now stands on the object (the one whose
/// contact end may drop it off a ledge).
struct HeroContactClass {
    TypeCollider type = TypeCollider::front;
    bool standsOn = false;
};

/// Classifies a contact by where it touched the hero and by the obstacle's barrier kind.
HeroContactClass ClassifyHeroContact(const HeroContact& contact);

}  // namespace game
