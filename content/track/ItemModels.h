#pragma once

#include "engine/core/MathTypes.h"
#include "game/state/GameTypes.h"

namespace engine {
class GameObject;
class ParticleSystem;
}  // namespace engine

namespace content {

/// A coin spot: a trigger with its ItemInformation, whose first child is the spinning gold coin.
engine::GameObject* CoinSpot(engine::GameObject& parent, const engine::Vector3& position,
                             bool high);
/// An item spot of a kind: a trigger with its ItemInformation and its spinning model first.
engine::GameObject* ItemSpot(engine::GameObject& parent, const engine::Vector3& position,
                             game::TypeItems kind, bool high);
/// The pools of the high-item generator and the pickup effects, on the object that outlives
/// the main scene.
void EquipPoolOthers(engine::GameObject& poolOthers);
/// Blue shards thrown when the board takes a hit.
engine::ParticleSystem* SkisShards(engine::GameObject& parent);
/// Sparks at the two edges of the board and the player that starts one side on a wall ride.
void SkisEdgeSparks(engine::GameObject& board);

}  // namespace content
