/*
 * Answers static questions about the program's runs on behalf of whichever component awoke last.
 * Track and player figures go through that instance and read 0 while it or its reference is
 * missing; the hero's counts come straight from static fields and need no instance. Score and
 * scenes are gathered at the end of each frame into static storage, so they outlast the component
 * that gathered them.
 */
#include "content/scenes/RunStats.h"

#include <algorithm>
#include <cmath>

#include "game/run/hero/AutoPlayer.h"
#include "game/run/hero/HeroController.h"
#include "game/run/track/TerrainController.h"
#include "game/state/Modules.h"

namespace content {

void RunStats::Awake() {
    current_ = this;
}

void RunStats::OnDestroy() {
    // A newer instance may have taken the place in its own Awake; clearing it then would turn the
    // newer one's figures to 0.
    if (current_ == this)
        current_ = nullptr;
}

void RunStats::LateUpdate() {
    // Keeps the larger value, so a score that drops back for a new run leaves the best one
    // standing.
    score = std::max(score, game::Modules::scorePlayer);
    if (track && !track->listShowTerrain.empty())
        scenes.insert(track->indexScenesNow);
}

double RunStats::Distance() {
    return current_ && current_->track ? current_->track->distanceRun : 0;
}

int RunStats::Placed() {
    return current_ && current_->track ? current_->track->countPlaced : 0;
}

int RunStats::Retired() {
    return current_ && current_->track ? current_->track->countRetired : 0;
}

int RunStats::Lanes() {
    return current_ && current_->player ? current_->player->countLanes : 0;
}

int RunStats::Jumps() {
    return current_ && current_->player ? current_->player->countJumps : 0;
}

int RunStats::Rolls() {
    return current_ && current_->player ? current_->player->countRolls : 0;
}

int RunStats::Runs() {
    return current_ && current_->player ? current_->player->countRuns : 0;
}

int RunStats::Crashes() {
    return current_ && current_->player ? current_->player->countCrashes : 0;
}

int RunStats::Revives() {
    return current_ && current_->player ? current_->player->countRevives : 0;
}

int RunStats::Stumbles() {
    return current_ && current_->player ? current_->player->countStumbles : 0;
}

int RunStats::Coins() {
    return current_ && current_->player ? current_->player->CoinsSoFar() : 0;
}

int RunStats::Items() {
    return game::HeroController::countItems;
}

int RunStats::Flights() {
    return game::HeroController::countFlights;
}

int RunStats::Boards() {
    return game::HeroController::countBoards;
}

int RunStats::Balloons() {
    return game::HeroController::countBalloons;
}

int RunStats::BonusRoads() {
    return game::HeroController::countBonusRoads;
}

int RunStats::Segments() {
    return Retired();
}

int RunStats::Cleared() {
    return Cleared(Segments(), Crashes());
}

int RunStats::Cleared(int segments, int crashes) {
    if (segments <= 0)
        return 100;
    // The factor 100.0 keeps the division in floating point: 40 segments and 3 crashes give 92.5,
    // which rounds to 93.
    return static_cast<int>(std::lround(100.0 * (segments - crashes) / segments));
}

}  // namespace content
