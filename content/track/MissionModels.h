#pragma once

#include "engine/core/MathTypes.h"
#include "game/state/GameTypes.h"

namespace engine {
class GameObject;
}  // namespace engine

namespace game {
class ListResourcesGame;
}  // namespace game

namespace content {

/// The six mission item kinds (icon and low-poly model) and the block letters A to Z, as hidden
/// catalogue objects under `holder`, entered into the resource list in their fixed order.
void FillMissionResources(game::ListResourcesGame& list, engine::GameObject& holder);
/// A spot that shows the current mission's item or the next letter of the challenge word; it
/// carries no model of its own (the spot places one when it starts).
engine::GameObject* MissionSpot(engine::GameObject& parent, const engine::Vector3& position,
                                game::TypeItems kind);

}  // namespace content
