#pragma once

#include <map>
#include <memory>
#include <vector>

#include "engine/audio/NullAudioBackend.h"

struct ALCdevice_struct;
struct ALCcontext_struct;

namespace engine {

/// Sounds through OpenAL Soft. Every voice is mirrored in a silent timer, so when the output
/// device goes away (headphones pulled) the voices keep their state and time, and are restored
/// on the default device once it opens again. OpenAL sources come from a pool made when the
/// device opens, a few below its limit, and only voices that play or wait paused hold one.
class OpenAlBackend final : public AudioBackend {
public:
    /// Opens the default output device; null when there is none.
    static std::unique_ptr<OpenAlBackend> OpenDefault();
    /// Renders into memory instead of a device (tests): stereo float at `sampleRate`.
    static std::unique_ptr<OpenAlBackend> OpenLoopback(int sampleRate);
    ~OpenAlBackend() override;
    OpenAlBackend(const OpenAlBackend&) = delete;
    OpenAlBackend& operator=(const OpenAlBackend&) = delete;

    std::string_view name() const override { return "openal"; }
    VoiceId CreateVoice() override;
    void DestroyVoice(VoiceId voice) override;
    void SetClip(VoiceId voice, AudioClipRef clip) override;
    void SetGain(VoiceId voice, float gain) override;
    void SetPitch(VoiceId voice, float pitch) override;
    void SetLoop(VoiceId voice, bool loop) override;
    void SetPriority(VoiceId voice, int priority) override;
    std::size_t voiceLimit() const override { return shadow_.voiceLimit(); }
    void SetPosition(VoiceId voice, bool spatial, const Vector3& position) override;
    void Play(VoiceId voice) override;
    void Pause(VoiceId voice) override;
    void Stop(VoiceId voice) override;
    bool IsPlaying(VoiceId voice) const override;
    bool IsPaused(VoiceId voice) const override;
    float Offset(VoiceId voice) const override;
    void SetOffset(VoiceId voice, float seconds) override;
    void SetListener(const ListenerPose& pose) override;
    void SetMasterGain(float gain) override;
    void Update(double seconds) override;

    /// Closes the device and opens it again, restoring every voice where it was; false (and
    /// silent timing until a later try works) if no device opens.
    bool ReopenDevice();
    /// Closes the device as if it was pulled out: voices go on silently, timed, and later
    /// Updates open it again.
    void SimulateDeviceLoss();
    /// A device is open and connected.
    bool connected() const { return context_ != nullptr; }
    /// Loopback only: mixes `frames` stereo frames of what plays now.
    std::vector<float> Render(int frames);

private:
    explicit OpenAlBackend(bool loopback, int sampleRate);
    bool OpenDevice();
    void CloseDevice();
    bool MakeCurrent() const;
    void MakeSourcePool();
    /// Gives a voice that plays (or waits paused) a source from the pool.
    void Attach(VoiceId voice);
    /// Gives the voice's source back to the pool.
    void Release(VoiceId voice);
    /// Gives back the sources of voices the timer has stopped.
    void ReleaseStopped();
    void FollowDevice();
    unsigned Source(VoiceId voice) const;
    unsigned BufferFor(const AudioClipRef& clip);
    void ApplyVoice(VoiceId voice, const NullAudioBackend::Voice& state);
    void ApplyListener();
    bool DeviceLost() const;
    void DropUnusedBuffers();

    struct Buffer {
        std::weak_ptr<const AudioClip> clip;
        unsigned id = 0;
    };

    bool loopback_;
    int sampleRate_;
    ALCdevice_struct* device_ = nullptr;
    ALCcontext_struct* context_ = nullptr;
    NullAudioBackend shadow_;
    std::vector<unsigned> sources_;  // by voice id - 1; 0 while the voice holds none
    std::vector<VoiceId> held_;      // the voices that hold a source
    std::vector<unsigned> spare_;    // sources no voice holds
    std::map<const AudioClip*, Buffer> buffers_;
    double retryIn_ = 0;  // seconds until the next try to open a lost device
    double retryDelay_ = 1;
};

}  // namespace engine
