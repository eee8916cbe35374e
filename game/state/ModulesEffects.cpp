// Kept apart from Modules.cpp: the particle and physics headers cannot share a translation unit
// while both engine modules define their own engine::Bounds.
#include "engine/particles/ParticleSystem.h"
#include "game/state/Modules.h"

namespace game {

void Modules::PlayRebornEffect() {
    if (parReborn)
        parReborn->Play();
}

}  // namespace game
