#pragma once

#include "engine/audio/AudioClip.h"
#include "engine/core/Component.h"

namespace game {

/// A pooled pickup effect: a sound and the particle systems of its children.
class PlayParticle : public engine::Component {
public:
    engine::AudioClipRef audioPlay;

    /// Whether the first child's particle system is still playing.
    bool IsPlay() const;
    /// Plays the sound (a coin sound when isCoins), then every child's particles.
    void Play(bool isCoins);
};

}  // namespace game
