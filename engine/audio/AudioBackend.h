#pragma once

#include <cstddef>
#include <cstdint>
#include <string_view>

#include "engine/audio/AudioClip.h"
#include "engine/core/MathTypes.h"

namespace engine {

/// A playing slot of a backend; 0 is never a voice.
using VoiceId = std::uint32_t;

/// How much a voice matters when voices run short: 0 most, 256 least, sources start between.
constexpr int kHighestPriority = 0;
constexpr int kLowestPriority = 256;
constexpr int kDefaultPriority = 128;
/// Voices that sound (or wait paused) at once, at most; a device with fewer sources gives fewer.
constexpr std::size_t kVoicePoolSize = 64;

/// Where the listener is and which way it faces, in world space (y up, z forward).
struct ListenerPose {
    Vector3 position{0};
    Vector3 forward{0, 0, 1};
    Vector3 up{0, 1, 0};
};

/// What plays the sounds: OpenAL on a device, or the silent timer when there is none.
/// Unknown voice ids are ignored (and read as stopped). A voice takes one of the pool's places
/// when it starts and gives it back when it stops; with every place taken, a start takes the
/// place of the least important voice no more important than itself (the quietest of those, a
/// paused one being silent, then the oldest), or does not start at all.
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
    /// kHighestPriority..kLowestPriority; decides which voice gives up its place.
    virtual void SetPriority(VoiceId voice, int priority) = 0;
    /// How many voices may sound at once.
    virtual std::size_t voiceLimit() const = 0;
    /// A spatial voice is heard from `position`; the others play straight to the listener.
    virtual void SetPosition(VoiceId voice, bool spatial, const Vector3& position) = 0;
    /// Plays from the voice's offset (0 after a stop); a paused voice resumes. A voice that
    /// gets no place in the pool stays stopped.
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
