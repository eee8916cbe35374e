/*
 * Plays the revive particle effect, or does nothing when parReborn is unset.
 */
#include "engine/particles/ParticleSystem.h"
#include "game/state/Modules.h"

namespace game {

void Modules::PlayRebornEffect() {
    if (parReborn)
        parReborn->Play();
}

}  // namespace game
