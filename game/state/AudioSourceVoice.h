#pragma once

#include "engine/audio/AudioSource.h"
#include "engine/core/Ref.h"
#include "game/state/SoundVoice.h"

namespace game {

/// A scene sound source as one voice of the effects pool; a destroyed source is never playing
/// and plays nothing.
class AudioSourceVoice final : public SoundVoice {
public:
    explicit AudioSourceVoice(engine::AudioSource* source) : source_(source) {}
    bool isPlaying() const override;
    void Play(const engine::AudioClipRef& clip, float pitch) override;

private:
    engine::Ref<engine::AudioSource> source_;
};

}  // namespace game
