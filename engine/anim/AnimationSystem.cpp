#include "engine/anim/AnimationSystem.h"

#include <algorithm>

#include "engine/anim/AnimationPlayer.h"

namespace engine {

void AnimationSystem::Add(AnimationPlayer* player) {
    if (std::find(players_.begin(), players_.end(), player) == players_.end()) {
        players_.push_back(player);
    }
}

void AnimationSystem::Remove(AnimationPlayer* player) {
    auto it = std::find(players_.begin(), players_.end(), player);
    if (it == players_.end())
        return;
    if (animating_) {
        *it = nullptr;  // the pass compacts the list when it ends
    } else {
        players_.erase(it);
    }
}

void AnimationSystem::Animate() {
    animating_ = true;
    const std::size_t count = players_.size();
    for (std::size_t i = 0; i < count; ++i) {
        if (AnimationPlayer* p = players_[i])
            p->Animate(p->FrameDelta());
    }
    animating_ = false;
    std::erase(players_, nullptr);
}

std::size_t AnimationSystem::playerCount() const {
    return static_cast<std::size_t>(
        std::count_if(players_.begin(), players_.end(), [](AnimationPlayer* p) { return p; }));
}

}  // namespace engine
