#pragma once

#include "engine/core/Prefab.h"

namespace game {
class PageMainGame;
}  // namespace game

namespace content {

/// The models the hero wears while a power-up lasts, each placed for body "N01": winged
/// trainers on the feet, the magnet in the right hand, the jetpack on the back and the hoverbike
/// under the hips.
engine::Prefab WornShoePrefab(bool left);
engine::Prefab WornMagnetPrefab();
engine::Prefab WornRocketPrefab();
engine::Prefab WornCablePrefab();
/// Hands the worn-model templates to the main page.
void EquipWornItems(game::PageMainGame& page);

}  // namespace content
