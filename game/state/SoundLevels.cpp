/*
 * Keeps the volume levels in the range 0 to 1 and sends the master level, or silence while muted,
 * to the audio device. Music and effects levels are only stored here for callers to read.
 */
#include "game/state/SoundLevels.h"

#include <algorithm>
#include <cmath>

#include "engine/audio/AudioDevice.h"
#include "engine/platform/DesktopSettings.h"

namespace game {
namespace {

float Level(float level) {
    // std::clamp would let NaN through, so non-finite levels become full volume; 150 percent
    // arrives as 1.5 and becomes 1.
    return std::isfinite(level) ? std::clamp(level, 0.0f, 1.0f) : 1.0f;
}

}  // namespace

void SoundLevels::Apply(const engine::DesktopSettings& settings) {
    music_ = Level(settings.musicVolume / 100.0f);
    effects_ = Level(settings.effectsVolume / 100.0f);
    SetMaster(settings.masterVolume / 100.0f);
}

void SoundLevels::SetMaster(float level) {
    master_ = Level(level);
    ApplyMaster();
}

void SoundLevels::SetMusic(float level) {
    music_ = Level(level);
}

void SoundLevels::SetEffects(float level) {
    effects_ = Level(level);
}

void SoundLevels::SetMuted(bool muted) {
    muted_ = muted;
    ApplyMaster();
}

void SoundLevels::ApplyMaster() {
    // master_ itself survives muting, so unmuting brings the same level back.
    engine::AudioDevice::SetMasterVolume(muted_ ? 0.0f : master_);
}

void SoundLevels::Reset() {
    master_ = music_ = effects_ = 1;
    muted_ = false;
    ApplyMaster();
}

}  // namespace game
