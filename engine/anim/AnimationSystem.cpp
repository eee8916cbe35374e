/*
 * Runs the joined players in order, once per pass. A leaving player's entry becomes null, so
 * indexes stay valid during a pass and no search is needed; Compact later closes the gaps and
 * renumbers the slots.
 */
#include "engine/anim/AnimationSystem.h"

#include <algorithm>

#include "engine/anim/AnimationPlayer.h"

namespace engine {

void AnimationSystem::Add(AnimationPlayer* player) {
    if (player->systemSlot_ < players_.size() && players_[player->systemSlot_] == player)
        return;
    player->systemSlot_ = players_.size();
    players_.push_back(player);
}

void AnimationSystem::Remove(AnimationPlayer* player) {
    const std::size_t slot = player->systemSlot_;
    if (slot >= players_.size() || players_[slot] != player)
        return;
    players_[slot] = nullptr;
    player->systemSlot_ = AnimationPlayer::kNoSlot;
    ++holes_;
    // With 8 entries, two holes are tolerated (8 is not above 8) and the third triggers
    // compaction.
    if (!animating_ && holes_ * 4 > players_.size())
        Compact();
}

void AnimationSystem::Compact() {
    std::erase(players_, nullptr);
    holes_ = 0;
    for (std::size_t i = 0; i < players_.size(); ++i)
        players_[i]->systemSlot_ = i;
}

void AnimationSystem::Animate() {
    animating_ = true;
    // The count is fixed up front, so players added by an event wait for the next pass.
    const std::size_t count = players_.size();
    for (std::size_t i = 0; i < count; ++i) {
        if (AnimationPlayer* p = players_[i])
            p->Animate(p->FrameDelta());
    }
    animating_ = false;
    if (holes_ > 0)
        Compact();  // the pass read every entry already
}

std::size_t AnimationSystem::playerCount() const {
    return players_.size() - holes_;
}

}  // namespace engine
