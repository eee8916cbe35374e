#pragma once

#include "engine/core/MathTypes.h"
#include "game/state/GameTypes.h"

namespace content {

class MeshKit;

/// Marks that tell obstacles and pickups apart by shape, for players who cannot tell them by
/// colour: built into the piece's own mesh when its template is built, so they cost no draw.
/// Each mark is added after the piece's own parts, leaving those as they were.
namespace aid {

/// The marks' ink: near black, reads on every track colour, and no piece uses it otherwise.
inline const engine::Color kInk{0.04f, 0.04f, 0.06f};
/// The ground of the moving train's warning band.
inline const engine::Color kWarning{1, 0.86f, 0.1f};

/// Whether the aid is on (setting "access.colourAid"); read as templates are built.
bool On();

/// Up chevrons on the boards of the barrier that is jumped.
void LowBarrier(MeshKit& kit);
/// Down chevrons on the boards of the barrier that is rolled under.
void HighBarrier(MeshKit& kit);
/// A cross over the front of the block no move gets past.
void Block(MeshKit& kit, float length);
/// A striped warning band on the front and chevrons along both sides pointing at the hero.
void MovingTrain(MeshKit& kit, float length, float width);
/// Rungs across a ramp's slope, so the way up does not read as a wall.
void Ramp(MeshKit& kit, float width, float height, float length);
/// A square hole through a face-up coin.
void Coin(MeshKit& kit);
/// Whether segment i of a pickup's twelve-segment glow ring is inked: each kind its own pattern.
bool RingSegmentInked(game::TypeItems kind, int segment);

}  // namespace aid
}  // namespace content
