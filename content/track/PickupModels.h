#pragma once

#include <memory>

#include "engine/core/MathTypes.h"
#include "engine/core/Prefab.h"
#include "game/state/GameTypes.h"

namespace engine {
class GameObject;
class Mesh;
}  // namespace engine

namespace content {

/// The spinning model of a pickup, built about its own z (the spin axis, stood up on the spot);
/// null for kinds that show no model (markers, gates).
std::shared_ptr<engine::Mesh> PickupMesh(game::TypeItems kind);
/// The colour of a pickup's glow ring.
engine::Color PickupGlow(game::TypeItems kind);
/// The ring of light a pickup turns over, laid at depth below the spot's centre.
void GlowRing(engine::GameObject& spot, game::TypeItems kind, float depth);
/// The hot-air balloon the hero rides away with: basket at 2.4 above its origin, envelope above.
engine::Prefab BalloonPrefab();

}  // namespace content
