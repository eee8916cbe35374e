#pragma once

#include <cstdint>
#include <limits>
#include <vector>

#include "engine/core/MathTypes.h"
#include "engine/physics/LayerMask.h"
#include "engine/physics/QueryTriggerInteraction.h"
#include "engine/physics/RaycastHit.h"

namespace engine {

class Collider;

/// Queries and settings of the physics world of Scene::Current(). Queries see the colliders
/// where their transforms are now (the world follows transforms before answering).
class Physics {
public:
    static constexpr float kInfinity = std::numeric_limits<float>::infinity();

    /// Nearest hit along the ray within maxDistance (infinity for no limit) on the masked layers;
    /// false when nothing is hit, the direction is zero or there is no current scene.
    static bool Raycast(const Vector3& origin, const Vector3& direction,
                        float maxDistance = kInfinity,
                        std::uint32_t layerMask = LayerMask::kEverything, RaycastHit* hit = nullptr,
                        QueryTriggerInteraction triggers = QueryTriggerInteraction::Ignore);
    /// Every hit along the ray, nearest first (ties in collider creation order).
    static std::vector<RaycastHit> RaycastAll(
        const Vector3& origin, const Vector3& direction, float maxDistance = kInfinity,
        std::uint32_t layerMask = LayerMask::kEverything,
        QueryTriggerInteraction triggers = QueryTriggerInteraction::Ignore);
    /// Colliders whose shape is within radius of center (triggers included unless told),
    /// in collider creation order.
    static std::vector<Collider*> OverlapSphere(
        const Vector3& center, float radius, std::uint32_t layerMask = LayerMask::kEverything,
        QueryTriggerInteraction triggers = QueryTriggerInteraction::Collide);

    /// Turns contacts between two layers off (or back on); applies to every scene.
    static void IgnoreLayerCollision(int layerA, int layerB, bool ignore = true);
    /// True when contacts between the two layers are off.
    static bool GetIgnoreLayerCollision(int layerA, int layerB);
    /// Lets every layer collide with every other again (tests use it).
    static void ResetLayerCollisions();

    /// Gravity of the current scene's world (default (0, -9.81, 0)).
    static Vector3 gravity();
    static void SetGravity(const Vector3& g);

    /// How far the current frame lies between the last fixed step and the next, 0..1: the
    /// blend factor for Rigidbody::InterpolatedPosition.
    static float InterpolationAlpha();
};

}  // namespace engine
