/*
 * Plays a pickup effect's sound and particles together; HighItemsController asks IsPlay first and
 * calls Play only on a free entry.
 */
#include "game/run/hero/PlayParticle.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/particles/ParticleSystem.h"
#include "game/state/Modules.h"

namespace game {

bool PlayParticle::IsPlay() const {
    const auto& children = transform().children();
    // An effect without children counts as free, so the pool may pick it again at once.
    if (children.empty())
        return false;
    const auto* particles = children.front()->gameObject().GetComponent<engine::ParticleSystem>();
    return particles && particles->IsPlaying();
}

void PlayParticle::Play(bool isCoins) {
    Modules::PlayAudioClipFree(audioPlay, isCoins);
    for (engine::Transform* child : transform().children()) {
        if (auto* particles = child->gameObject().GetComponent<engine::ParticleSystem>())
            particles->Play();
    }
}

}  // namespace game
