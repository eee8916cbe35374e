/*
 * Forwards static queries and settings to the physics world of the current scene, with a fallback
 * result when there is none. The layer collision table is separate: it is shared by all scenes,
 * starts with everything colliding, and is read through CollidingLayers and LayersCollide. Changes
 * to it need no scene.
 */
#include "engine/physics/Physics.h"

#include <algorithm>
#include <array>

#include "engine/core/Scene.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/detail/LayerMatrix.h"

namespace engine {
namespace {

// Row i holds the layers layer i does not collide with; kept symmetric.
std::array<std::uint32_t, LayerMask::kLayerCount>& Ignored() {
    static std::array<std::uint32_t, LayerMask::kLayerCount> rows{};
    return rows;
}

bool InRange(int layer) {
    return layer >= 0 && layer < LayerMask::kLayerCount;
}

PhysicsWorld* CurrentWorld() {
    Scene* scene = Scene::Current();
    return scene ? &scene->Service<PhysicsWorld>() : nullptr;
}

}  // namespace

namespace detail {

// Inverts the ignore row, so a set bit means the layers collide; an out-of-range layer collides
// with nothing.
std::uint32_t CollidingLayers(int layer) {
    return InRange(layer) ? ~Ignored()[layer] : 0u;
}

// True when at least one layer in maskA collides with one in maskB. If layer 2 ignores only layer
// 8, masks 0x4 and 0x100 give false, but 0x4 and 0x300 give true through layer 9.
bool LayersCollide(std::uint32_t maskA, std::uint32_t maskB) {
    // Shifting maskA right keeps the current layer in bit 0 and ends the loop once no set bits
    // remain, after 32 rounds at most.
    for (int layer = 0; maskA != 0; ++layer, maskA >>= 1) {
        if ((maskA & 1u) && (CollidingLayers(layer) & maskB))
            return true;
    }
    return false;
}

}  // namespace detail

void Physics::IgnoreLayerCollision(int a, int b, bool ignore) {
    if (!InRange(a) || !InRange(b))
        return;
    auto& rows = Ignored();
    if (ignore) {
        // Both rows change together, since readers look at one row only: ignoring 8 and 9 sets
        // 0x200 in row 8 and 0x100 in row 9.
        rows[a] |= 1u << b;
        rows[b] |= 1u << a;
    } else {
        rows[a] &= ~(1u << b);
        rows[b] &= ~(1u << a);
    }
}

bool Physics::GetIgnoreLayerCollision(int a, int b) {
    return InRange(a) && InRange(b) && (Ignored()[a] & (1u << b)) != 0;
}

void Physics::ResetLayerCollisions() {
    Ignored().fill(0);
}

bool Physics::Raycast(const Vector3& origin, const Vector3& direction, float maxDistance,
                      std::uint32_t layerMask, RaycastHit* hit, QueryTriggerInteraction triggers) {
    PhysicsWorld* world = CurrentWorld();
    return world && world->Raycast(origin, direction, maxDistance, layerMask, hit, triggers);
}

std::vector<RaycastHit> Physics::RaycastAll(const Vector3& origin, const Vector3& direction,
                                            float maxDistance, std::uint32_t layerMask,
                                            QueryTriggerInteraction triggers) {
    PhysicsWorld* world = CurrentWorld();
    if (!world)
        return {};
    return world->RaycastAll(origin, direction, maxDistance, layerMask, triggers);
}

std::vector<Collider*> Physics::OverlapSphere(const Vector3& center, float radius,
                                              std::uint32_t layerMask,
                                              QueryTriggerInteraction triggers) {
    PhysicsWorld* world = CurrentWorld();
    if (!world)
        return {};
    return world->OverlapSphere(center, radius, layerMask, triggers);
}

Vector3 Physics::gravity() {
    PhysicsWorld* world = CurrentWorld();
    // With no current scene this reports the default gravity, while SetGravity drops its value.
    return world ? world->gravity() : Vector3(0, -9.81f, 0);
}

void Physics::SetGravity(const Vector3& g) {
    if (PhysicsWorld* world = CurrentWorld())
        world->SetGravity(g);
}

float Physics::InterpolationAlpha() {
    PhysicsWorld* world = CurrentWorld();
    // Without a world the blend factor is 1, the end of the 0 to 1 range.
    return world ? world->InterpolationAlpha() : 1.0f;
}

}  // namespace engine
