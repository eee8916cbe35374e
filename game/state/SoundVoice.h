#pragma once

#include "engine/audio/AudioClip.h"

namespace game {

/// One source of the pool that plays the game's short sounds; the audio module's sources are
/// adapted to it.
class SoundVoice {
public:
    virtual ~SoundVoice() = default;
    /// Whether the source is still playing its last sound.
    virtual bool isPlaying() const = 0;
    /// Replaces the source's clip, sets its pitch and starts it.
    virtual void Play(const engine::AudioClipRef& clip, float pitch) = 0;
};

}  // namespace game
