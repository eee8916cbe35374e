#pragma once

#include <string>
#include <vector>

#include "engine/core/MathTypes.h"

// The authored track: obstacle layouts, the looks of the scenes and each scene's sequence of
// segment codes. A template is one layout built in one scene's look; its code is the scene's
// letter followed by the layout's number ("D03"). Lanes are -1, 0, 1; z is measured from the
// near end of the segment; lengths are along z.
namespace content {

/// What stands on the track at one place.
enum class PieceKind {
    lowBarrier,   ///< jump over it
    highBarrier,  ///< roll under it
    block,        ///< dodge it
    train,        ///< a standing train with a roof to run on
    trainRamp,    ///< a standing train with a ramp up to its roof
    trainMoving,  ///< a train coming towards the hero, with a horn
    cones,        ///< knocking them only slows the hero
    coins,        ///< a row of coins at running height
    coinsHigh,    ///< a row of coins in a jump arc
    coinsRoof,    ///< a row of coins on a train roof
    item,         ///< a spot for a power-up
    tunnel,       ///< a roof over all three lanes
    signal,       ///< a signal light at the side of the track
    balloon,      ///< a hot-air balloon to ride into another scene
    bonusRoad,    ///< the way up onto the raised bonus road
    gate,         ///< an arch over the track the camera turns to look at
};

struct Piece {
    PieceKind kind;
    int lane = 0;
    float z = 0;
    float length = 0;
    /// Chance in percent that a barrier shows; below 100 a coin row takes its place otherwise.
    int percentShow = 100;
};

/// One obstacle layout: the segment's length, whether a run may start on it, its pieces.
struct SegmentLayout {
    int number;
    float length;
    bool supportMenu;
    std::vector<Piece> pieces = {};
    /// Layout numbers that may replace this one, and the chance in percent of it.
    std::vector<int> alternatives = {};
    int percentRan = 0;
};

/// The colours of a scene.
struct TrackLook {
    char letter;
    std::string name;
    engine::Color skyTop, skyHorizon, fog, ambient, sun;
    float sunIntensity;
    engine::Color ground, gravel, rail, sleeper;
    std::vector<engine::Color> buildings;
    engine::Color windows, roofs;
    engine::Color trainBody, trainStripe, barrier, barrierStripe;
    /// Lit windows glow at night.
    bool night;
};

/// A normal scene: its look and its sequence of layout numbers, easy to hard.
struct SceneData {
    TrackLook look;
    std::vector<int> layouts;
};

/// Every obstacle layout of the normal scenes.
const std::vector<SegmentLayout>& SegmentLayouts();
/// The normal scenes, by scene number.
const std::vector<SceneData>& NormalScenes();
/// The raised bonus road: its look and its sequence of piece numbers.
const SceneData& BonusScene();
/// Segment code of a layout in a look.
std::string SegmentCode(const TrackLook& look, int layout);

}  // namespace content
