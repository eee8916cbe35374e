/*
 * Keeps a sound's settings in fields and mirrors them to a voice on the current backend. Voice()
 * makes that voice on demand and fills it from the fields, so the settings outlive a change of
 * backend, though the playing position does not. The setters and Play go through Voice() and may
 * open the device, while stopping, pausing and the queries ask HasVoice() first and open nothing.
 */
#include "engine/audio/AudioSource.h"

#include <algorithm>
#include <cmath>

#include "engine/audio/AudioDevice.h"
#include "engine/audio/AudioSystem.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"

namespace engine {
namespace {

constexpr float kMinPitch = 0.01f;
constexpr float kMaxPitch = 10.0f;

}  // namespace

// Without the check a stale id could destroy another source's voice, or a device be opened just
// for this.
AudioSource::~AudioSource() {
    if (HasVoice())
        AudioDevice::backend().DestroyVoice(voice_);
}

bool AudioSource::HasVoice() const {
    return voice_ != 0 && generation_ == AudioDevice::generation() && AudioDevice::isOpen();
}

VoiceId AudioSource::Voice() {
    if (HasVoice())
        return voice_;
    AudioBackend& backend = AudioDevice::backend();
    voice_ = backend.CreateVoice();
    // Read after backend(), since opening raises it: a first use goes from 0 to 1, and storing 0
    // would make the new voice look stale at once.
    generation_ = AudioDevice::generation();
    backend.SetClip(voice_, clip_);
    backend.SetGain(voice_, volume_);
    backend.SetPitch(voice_, pitch_);
    backend.SetLoop(voice_, loop_);
    backend.SetPriority(voice_, priority_);
    backend.SetPosition(voice_, spatial_, transform().position());
    return voice_;
}

void AudioSource::SetClip(AudioClipRef clip) {
    clip_ = std::move(clip);
    AudioDevice::backend().SetClip(Voice(), clip_);
}

void AudioSource::SetVolume(float volume) {
    // NaN and infinity keep the old value; clamp alone would pass NaN on.
    volume_ = std::isfinite(volume) ? std::clamp(volume, 0.0f, 1.0f) : volume_;
    AudioDevice::backend().SetGain(Voice(), volume_);
}

void AudioSource::SetPitch(float pitch) {
    // The lower bound keeps the clip moving: pitch 0 becomes 0.01, and a 2 s clip lasts 200 s.
    pitch_ = std::isfinite(pitch) ? std::clamp(pitch, kMinPitch, kMaxPitch) : pitch_;
    AudioDevice::backend().SetPitch(Voice(), pitch_);
}

void AudioSource::SetLoop(bool loop) {
    loop_ = loop;
    AudioDevice::backend().SetLoop(Voice(), loop_);
}

void AudioSource::SetPriority(int priority) {
    priority_ = std::clamp(priority, kHighestPriority, kLowestPriority);
    AudioDevice::backend().SetPriority(Voice(), priority_);
}

void AudioSource::SetSpatial(bool spatial) {
    spatial_ = spatial;
    AudioDevice::backend().SetPosition(Voice(), spatial_, transform().position());
}

void AudioSource::Play() {
    if (!isActiveAndEnabled()) {
        Log::Warn("AudioSource on '", gameObject().name,
                  "' cannot play while it or its object is switched off.");
        return;
    }
    if (!clip_)
        return;
    scene().Service<AudioSystem>();  // keeps the device's clock running
    AudioBackend& backend = AudioDevice::backend();
    const VoiceId voice = Voice();
    // The backend's Play would resume a paused voice, so it is rewound first. A stopped one is
    // left alone, as Stop would discard a time given to SetTime.
    if (backend.IsPlaying(voice) || backend.IsPaused(voice))
        backend.Stop(voice);
    backend.Play(voice);
}

void AudioSource::Stop() {
    if (HasVoice())
        AudioDevice::backend().Stop(voice_);
}

void AudioSource::Pause() {
    if (HasVoice())
        AudioDevice::backend().Pause(voice_);
}

void AudioSource::UnPause() {
    // Only a paused voice goes on; Play would start a stopped one from its offset.
    if (HasVoice() && AudioDevice::backend().IsPaused(voice_))
        AudioDevice::backend().Play(voice_);
}

bool AudioSource::isPlaying() const {
    return HasVoice() && AudioDevice::backend().IsPlaying(voice_);
}

bool AudioSource::isPaused() const {
    return HasVoice() && AudioDevice::backend().IsPaused(voice_);
}

float AudioSource::time() const {
    return HasVoice() ? AudioDevice::backend().Offset(voice_) : 0;
}

void AudioSource::SetTime(float seconds) {
    AudioDevice::backend().SetOffset(Voice(), seconds);
}

void AudioSource::OnEnable() {
    if (playOnAwake && clip_)
        Play();
}

void AudioSource::OnDisable() {
    Stop();
}

void AudioSource::LateUpdate() {
    // Position is sent only while the voice sounds, and without opening a device.
    if (spatial_ && isPlaying()) {
        AudioDevice::backend().SetPosition(voice_, true, transform().position());
    }
}

}  // namespace engine
