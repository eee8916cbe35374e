#pragma once

#include <vector>

#include "engine/core/Prefab.h"
#include "game/run/track/ListCodeTerrain.h"

namespace game {
class CreatePoolTerrains;
}  // namespace game

namespace content {

/// The scene numbers of the pool: the normal scenes first, then the bonus road.
struct TrackScenes {
    std::vector<int> normal;
    std::vector<int> bonus;
};

/// Every segment template the scenes use, each named by its code.
std::vector<engine::Prefab> SegmentTemplates();
/// The code sequence of every scene, by scene number.
std::vector<game::ListCodeTerrain> SceneSequences();
/// Which scene numbers are normal and which the bonus road.
TrackScenes SceneNumbers();
/// Fills the pool with the templates and sequences.
void EquipPool(game::CreatePoolTerrains& pool);

}  // namespace content
