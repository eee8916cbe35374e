/*
 * Keeps the enabled listeners in the order they were enabled and, at each frame's end, gives the
 * open backend the pose of the newest active one and the unscaled time. Backends advance and end
 * their voices in that Update call.
 */
#include "engine/audio/AudioSystem.h"

#include <algorithm>

#include "engine/audio/AudioDevice.h"
#include "engine/audio/AudioListener.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"

namespace engine {

void AudioSystem::AddListener(AudioListener* listener) {
    // Removing it first keeps the listener from being listed twice and moves it to the back, where
    // listener() looks first.
    RemoveListener(listener);
    listeners_.emplace_back(listener);
}

void AudioSystem::RemoveListener(AudioListener* listener) {
    // Entries whose listener no longer exists are swept out along the way.
    std::erase_if(listeners_,
                  [listener](const Ref<AudioListener>& l) { return !l || l.get() == listener; });
}

AudioListener* AudioSystem::listener() const {
    for (auto it = listeners_.rbegin(); it != listeners_.rend(); ++it) {
        if (*it && (*it)->isActiveAndEnabled())
            return it->get();
    }
    return nullptr;
}

ListenerPose AudioSystem::listenerPose() const {
    ListenerPose pose;
    if (AudioListener* l = listener()) {
        const Transform& t = l->transform();
        pose.position = t.position();
        pose.forward = t.forward();
        pose.up = t.up();
    }
    return pose;
}

void AudioSystem::EndOfFrame() {
    if (!AudioDevice::isOpen())
        return;  // nothing has sounded yet: open no device for it
    AudioBackend& backend = AudioDevice::backend();
    backend.SetListener(listenerPose());
    backend.Update(Time::unscaledDeltaTime());
}

}  // namespace engine
