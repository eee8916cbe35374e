/*
 * Picks a random clip when a list is given, plays it, then schedules the object's removal, all
 * once in Start.
 */
#include "game/run/hero/DestroyParticle.h"

#include "engine/audio/AudioClip.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Scene.h"
#include "engine/particles/ParticleSystem.h"
#include "game/state/Modules.h"

namespace game {

void DestroyParticle::Start() {
    if (!listSound.empty())
        sound = listSound[static_cast<std::size_t>(
            engine::Random::Range(0, static_cast<int>(listSound.size())))];
    if (sound)
        Modules::PlayAudioClipFree(sound, sound->name() == "EatCoin");
    if (timeMore < 0)
        return;
    float delay = timeMore;
    // Without a particle system the wait is timeMore alone.
    if (auto* particles = gameObject().GetComponent<engine::ParticleSystem>())
        delay += particles->duration;
    scene().Destroy(&gameObject(), delay);
}

}  // namespace game
