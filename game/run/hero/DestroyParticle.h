#pragma once

#include <memory>
#include <vector>

#include "engine/core/Component.h"

namespace engine {
class AudioClip;
}

namespace game {

/// An effect that plays its sound and removes itself once its particles are done.
class DestroyParticle : public engine::Component {
public:
    std::shared_ptr<engine::AudioClip> sound;
    std::vector<std::shared_ptr<engine::AudioClip>> listSound;
    /// Seconds kept beyond the particles' duration; negative keeps the object for good.
    float timeMore = 0;

    void Start() override;
};

}  // namespace game
