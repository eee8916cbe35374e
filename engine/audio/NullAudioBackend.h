#pragma once

#include <vector>

#include "engine/audio/AudioBackend.h"

namespace engine {

/// Plays nothing but keeps time like a device: a voice plays for its clip's length divided by
/// its pitch (looping ones until stopped), counted in the unscaled time Update receives, so
/// sounds go on during a pause as they do on a real device.
class NullAudioBackend final : public AudioBackend {
public:
    /// What the backend knows of a voice (the OpenAL backend restores voices from this).
    struct Voice {
        bool live = false;
        AudioClipRef clip;
        float gain = 1;
        float pitch = 1;
        bool loop = false;
        bool spatial = false;
        Vector3 position{0};
        enum class State { stopped, playing, paused } state = State::stopped;
        double offset = 0;   // seconds into the clip
        bool fresh = false;  // started since the last Update: that frame's time is not its own
    };

    std::string_view name() const override { return "null"; }
    VoiceId CreateVoice() override;
    void DestroyVoice(VoiceId voice) override;
    void SetClip(VoiceId voice, AudioClipRef clip) override;
    void SetGain(VoiceId voice, float gain) override;
    void SetPitch(VoiceId voice, float pitch) override;
    void SetLoop(VoiceId voice, bool loop) override;
    void SetPosition(VoiceId voice, bool spatial, const Vector3& position) override;
    void Play(VoiceId voice) override;
    void Pause(VoiceId voice) override;
    void Stop(VoiceId voice) override;
    bool IsPlaying(VoiceId voice) const override;
    bool IsPaused(VoiceId voice) const override;
    float Offset(VoiceId voice) const override;
    void SetOffset(VoiceId voice, float seconds) override;
    void SetListener(const ListenerPose& pose) override { listener_ = pose; }
    void SetMasterGain(float gain) override { masterGain_ = gain; }
    void Update(double seconds) override;

    /// The voice's state, or null for an unknown id.
    const Voice* Find(VoiceId voice) const;
    /// Every slot; index + 1 is the voice id.
    const std::vector<Voice>& voices() const { return voices_; }
    const ListenerPose& listener() const { return listener_; }
    float masterGain() const { return masterGain_; }

private:
    Voice* Get(VoiceId voice);

    std::vector<Voice> voices_;
    std::vector<VoiceId> free_;
    ListenerPose listener_;
    float masterGain_ = 1;
};

}  // namespace engine
