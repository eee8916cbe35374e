#include "content/scenes/RunStats.h"

#include <algorithm>

#include "game/run/hero/AutoPlayer.h"
#include "game/run/track/TerrainController.h"
#include "game/state/Modules.h"

namespace content {

void RunStats::Awake() {
    current_ = this;
}

void RunStats::OnDestroy() {
    if (current_ == this)
        current_ = nullptr;
}

void RunStats::LateUpdate() {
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

}  // namespace content
