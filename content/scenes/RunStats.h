#pragma once

#include <set>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace game {
class AutoPlayer;
class TerrainController;
}  // namespace game

namespace content {

/// Figures of the whole program run for its summary line, gathered across runs.
class RunStats : public engine::Component {
public:
    engine::Ref<game::TerrainController> track;
    engine::Ref<game::AutoPlayer> player;

    /// Best score of a run.
    static inline float score = 0;
    /// Scenes the track has streamed.
    static inline std::set<int> scenes;

    /// World units the track has streamed towards the hero.
    static double Distance();
    static int Placed();
    static int Retired();
    static int Lanes();
    static int Jumps();
    static int Rolls();
    static int Runs();
    static int Crashes();
    static int Revives();
    static int Stumbles();
    static int Coins();
    /// Items taken, flights begun, boards ridden, balloon rides and bonus roads, by the hero.
    static int Items();
    static int Flights();
    static int Boards();
    static int Balloons();
    static int BonusRoads();
    /// Segments passed (retired behind the hero).
    static int Segments();
    /// 100 × (segments − crashes) ÷ segments, to the nearest; 100 with no segment passed.
    static int Cleared();
    static int Cleared(int segments, int crashes);

    void Awake() override;
    void LateUpdate() override;

private:
    void OnDestroy() override;
    static inline RunStats* current_ = nullptr;
};

}  // namespace content
