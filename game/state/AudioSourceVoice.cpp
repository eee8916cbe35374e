/*
 * Plays effect clips through one scene sound source, taking the effects volume anew at each start.
 */
#include "game/state/AudioSourceVoice.h"

#include "game/state/SoundLevels.h"

namespace game {

bool AudioSourceVoice::isPlaying() const {
    return source_ && source_->isPlaying();
}

void AudioSourceVoice::Play(const engine::AudioClipRef& clip, float pitch) {
    if (!source_)
        return;
    source_->SetClip(clip);
    source_->SetPitch(pitch);
    source_->SetVolume(SoundLevels::effects());
    source_->Play();
}

}  // namespace game
