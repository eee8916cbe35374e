#pragma once

#include <cstdint>
#include <string_view>

#include "engine/audio/AudioClip.h"
#include "engine/core/MathTypes.h"

namespace engine {

/// A playing slot of a backend; 0 is never a voice.
using VoiceId = std::uint32_t;

/// Where the listener is and which way it faces, in world space (y up, z forward).
struct ListenerPose {
    Vector3 position{0};
    Vector3 forward{0, 0, 1};
    Vector3 up{0, 1, 0};
};

/// What plays the sounds: OpenAL on a device, or the silent timer when there is none.
/// Unknown voice ids are ignored (and read as stopped).
class AudioBackend {
public:
    virtual ~AudioBackend() = default;
    virtual std::string_view name() const = 0;

    virtual VoiceId CreateVoice() = 0;
    virtual void DestroyVoice(VoiceId voice) = 0;
    /// Stops the voice and gives it a clip (null: none).
    virtual void SetClip(VoiceId voice, AudioClipRef clip) = 0;
    /// Loudness 0..1 before the master volume.
    virtual void SetGain(VoiceId voice, float gain) = 0;
    /// Playback rate, above 0; 2 plays twice as fast and an octave up.
    virtual void SetPitch(VoiceId voice, float pitch) = 0;
    virtual void SetLoop(VoiceId voice, bool loop) = 0;
    /// A spatial voice is heard from `position`; the others play straight to the listener.
    virtual void SetPosition(VoiceId voice, bool spatial, const Vector3& position) = 0;
    /// Plays from the voice's offset (0 after a stop); a paused voice resumes.
    virtual void Play(VoiceId voice) = 0;
    virtual void Pause(VoiceId voice) = 0;
    /// Stops and rewinds.
    virtual void Stop(VoiceId voice) = 0;
    virtual bool IsPlaying(VoiceId voice) const = 0;
    virtual bool IsPaused(VoiceId voice) const = 0;
    /// Seconds into the clip.
    virtual float Offset(VoiceId voice) const = 0;
    virtual void SetOffset(VoiceId voice, float seconds) = 0;

    virtual void SetListener(const ListenerPose& pose) = 0;
    /// The master volume, 0..1, over every voice.
    virtual void SetMasterGain(float gain) = 0;
    /// Once a frame with the seconds of unscaled time since the last call: voices without a
    /// device advance, and a device that went away is opened again.
    virtual void Update(double seconds) = 0;
};

}  // namespace engine
