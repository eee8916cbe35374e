/*
 * Restarts the sparks of the chosen side from the beginning; a side with none set is skipped.
 */
#include "game/run/hero/PlaySparksSkis.h"

#include "engine/particles/ParticleSystem.h"

namespace game {

void PlaySparksSkis::PlayParticle(bool leftSide) {
    engine::ParticleSystem* sparks = leftSide ? parLeft.get() : parRight.get();
    if (!sparks)
        return;
    sparks->Stop();
    sparks->Play();
}

}  // namespace game
