/*
 * Enters the component in the scene's AudioSystem while it is enabled; leaving tolerates a scene
 * without that service.
 */
#include "engine/audio/AudioListener.h"

#include "engine/audio/AudioSystem.h"
#include "engine/core/Scene.h"

namespace engine {

void AudioListener::OnEnable() {
    scene().Service<AudioSystem>().AddListener(this);
}

void AudioListener::OnDisable() {
    if (auto* system = scene().FindService<AudioSystem>())
        system->RemoveListener(this);
}

}  // namespace engine
