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
        double length = 0;  // the clip's, in seconds (read once: Update runs every frame)
        float gain = 1;
        float pitch = 1;
        bool loop = false;
        bool spatial = false;
        Vector3 position{0};
        enum class State { stopped, playing, paused } state = State::stopped;
        double offset = 0;   // seconds into the clip
        bool fresh = false;  // started since the last Update: that frame's time is not its own
        int priority = kDefaultPriority;
        std::uint64_t started = 0;  // when it took its place in the pool, in starts made
    };

    std::string_view name() const override { return "null"; }
    VoiceId CreateVoice() override;
    void DestroyVoice(VoiceId voice) override;
    void SetClip(VoiceId voice, AudioClipRef clip) override;
    void SetGain(VoiceId voice, float gain) override;
    void SetPitch(VoiceId voice, float pitch) override;
    void SetLoop(VoiceId voice, bool loop) override;
    void SetPriority(VoiceId voice, int priority) override;
    std::size_t voiceLimit() const override { return limit_; }
    /// Sets the pool's size; voices beyond it are stopped, the least important first.
    void SetVoiceLimit(std::size_t limit);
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
    /// The voices that hold a place in the pool (playing or paused).
    const std::vector<VoiceId>& active() const { return active_; }
    /// Voices created and not yet destroyed.
    std::size_t liveVoices() const { return voices_.size() - free_.size(); }
    const ListenerPose& listener() const { return listener_; }
    float masterGain() const { return masterGain_; }

private:
    Voice* Get(VoiceId voice);
    /// Gives the voice a place in the pool, taking one from another if it must.
    bool Claim(VoiceId voice);
    /// The voice to give up for one of `priority`; 0 if all of them matter more.
    VoiceId Victim(int priority) const;
    void Rewind(VoiceId voice, Voice& v);

    std::vector<Voice> voices_;
    std::vector<VoiceId> free_;
    std::vector<VoiceId> active_;
    std::size_t limit_ = kVoicePoolSize;
    std::uint64_t starts_ = 0;
    bool refusalLogged_ = false;
    ListenerPose listener_;
    float masterGain_ = 1;
};

}  // namespace engine
