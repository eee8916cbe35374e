#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class ParticleSystem;
}

namespace game {

/// The sparks under one edge of the hoverboard while it rides along a wall.
class PlaySparksSkis : public engine::Component {
public:
    engine::Ref<engine::ParticleSystem> parLeft;
    engine::Ref<engine::ParticleSystem> parRight;

    /// Restarts the sparks of one side.
    void PlayParticle(bool leftSide);
};

}  // namespace game
