#pragma once

#include <vector>

#include "engine/audio/AudioBackend.h"
#include "engine/core/Ref.h"
#include "engine/core/Scene.h"

namespace engine {

class AudioListener;

/// Once a frame, at its end: moves the device's listener to the scene's listener and gives the
/// device the frame's unscaled time (sounds go on during a pause, as on a real device).
class AudioSystem : public SceneService {
public:
    explicit AudioSystem(Scene&) {}

    void AddListener(AudioListener* listener);
    void RemoveListener(AudioListener* listener);
    /// The listener that hears: the last one enabled that is still enabled; null if none.
    AudioListener* listener() const;
    /// Pose of the listener's object, or the world origin looking along +z.
    ListenerPose listenerPose() const;

    void EndOfFrame() override;

private:
    std::vector<Ref<AudioListener>> listeners_;
};

}  // namespace engine
