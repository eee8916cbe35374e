#pragma once

#include "content/data/TrackData.h"

namespace engine {
class GameObject;
}  // namespace engine

namespace game {
class TerrainInformation;
}  // namespace game

namespace content {

/// The parts of a segment under construction that pieces are added to.
struct SegmentParts {
    engine::GameObject* root = nullptr;
    game::TerrainInformation* info = nullptr;
    /// Barriers, shown by default.
    engine::GameObject* displays = nullptr;
    /// Stand-ins of barriers that may not show, hidden by default.
    engine::GameObject* insteads = nullptr;
    /// Coin rows shown by default.
    engine::GameObject* coinDisplays = nullptr;
    /// What always stays: tunnels, signals.
    engine::GameObject* fixed = nullptr;
    const TrackLook* look = nullptr;
    float length = 60;
    int itemCount = 0;
};

/// Adds one piece of a layout to the segment.
void BuildPiece(SegmentParts& parts, const Piece& piece);

/// x of a lane's centre.
float LaneX(int lane);

}  // namespace content
