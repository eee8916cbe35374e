/*
 * Plays voices through OpenAL while shadow_, a silent timer, keeps their settings and decides
 * which may sound. Setters write the shadow first, then the OpenAL source if the voice holds one.
 * Sources are made once per opened device and pass from spare_ to a voice in Attach and back in
 * Release. While a device is open, FollowDevice copies its positions into the shadow; without one
 * the shadow counts time itself, and OpenDevice later restores the active voices from it. Update
 * drives all this, including the attempts to reopen a lost device.
 */
#include "engine/audio/OpenAlBackend.h"

#include <AL/al.h>
#include <AL/alc.h>
#include <AL/alext.h>

#include <algorithm>

#include "engine/core/Log.h"

namespace engine {
namespace {

// Without a device, tries to open one again wait 1 s at first, doubling up to 30 s.
constexpr double kFirstRetrySeconds = 1.0;
constexpr double kLongestRetrySeconds = 30.0;
// Sources left to the device below its limit (OpenAL Soft's own streams, other users).
constexpr int kSourcesLeftToDevice = 16;

// The engine's z points forward, OpenAL's listener looks down -z.
void ToAl(const Vector3& v, float out[3]) {
    // One flip serves positions and directions alike: (1, 2, 3) becomes (1, 2, -3).
    out[0] = v.x;
    out[1] = v.y;
    out[2] = -v.z;
}

// The function belongs to an extension and is looked up by name, before any device exists; null
// means the library lacks it, and OpenDevice then fails.
LPALCLOOPBACKOPENDEVICESOFT loopbackOpen() {
    return reinterpret_cast<LPALCLOOPBACKOPENDEVICESOFT>(
        alcGetProcAddress(nullptr, "alcLoopbackOpenDeviceSOFT"));
}

}  // namespace

// Opens nothing yet: the factories call OpenDevice and drop the object if that fails.
OpenAlBackend::OpenAlBackend(bool loopback, int sampleRate)
    : loopback_(loopback), sampleRate_(sampleRate) {}

std::unique_ptr<OpenAlBackend> OpenAlBackend::OpenDefault() {
    std::unique_ptr<OpenAlBackend> backend(new OpenAlBackend(false, 0));
    if (!backend->OpenDevice())
        return nullptr;
    return backend;
}

std::unique_ptr<OpenAlBackend> OpenAlBackend::OpenLoopback(int sampleRate) {
    std::unique_ptr<OpenAlBackend> backend(new OpenAlBackend(true, sampleRate));
    if (!backend->OpenDevice())
        return nullptr;
    return backend;
}

OpenAlBackend::~OpenAlBackend() {
    CloseDevice();
}

// Serves both the first opening and a reopening, when the shadow already has voices. On failure no
// device or context is left behind. The context must be current before the first al call, and the
// pool must exist before voices can be attached.
bool OpenAlBackend::OpenDevice() {
    if (loopback_) {
        auto open = loopbackOpen();
        if (!open)
            return false;
        device_ = open(nullptr);
    } else {
        device_ = alcOpenDevice(nullptr);
    }
    if (!device_)
        return false;
    // Pairs of key and value, ended by 0. Stereo floats match the buffer that Render fills; a real
    // device is left to choose its own format.
    const ALCint loopbackAttrs[] = {ALC_FORMAT_CHANNELS_SOFT,
                                    ALC_STEREO_SOFT,
                                    ALC_FORMAT_TYPE_SOFT,
                                    ALC_FLOAT_SOFT,
                                    ALC_FREQUENCY,
                                    sampleRate_,
                                    0};
    context_ = alcCreateContext(device_, loopback_ ? loopbackAttrs : nullptr);
    if (!context_) {
        alcCloseDevice(device_);
        device_ = nullptr;
        return false;
    }
    MakeCurrent();
    alDistanceModel(AL_INVERSE_DISTANCE_CLAMPED);
    // Every voice starts without a source on a new device; only the active ones get one below.
    sources_.assign(shadow_.voices().size(), 0);
    held_.clear();
    MakeSourcePool();
    // By now the pool's limit may have stopped some voices, so those left fit the sources. Attach
    // leaves this list unchanged.
    for (VoiceId id : shadow_.active())
        Attach(id);
    ApplyListener();
    return true;
}

void OpenAlBackend::MakeSourcePool() {
    ALCint mono = 0;
    ALCint stereo = 0;
    alcGetIntegerv(device_, ALC_MONO_SOURCES, 1, &mono);
    alcGetIntegerv(device_, ALC_STEREO_SOURCES, 1, &stereo);
    std::size_t wanted = kVoicePoolSize;
    // A device that reports 255 mono and 1 stereo sources leaves 240, still capped by
    // kVoicePoolSize. One reporting 10 leaves 0: the max comes before the cast, which would turn
    // -6 into a huge count. A report of 0 tells nothing, so the full pool is tried.
    if (mono + stereo > 0) {
        wanted = std::min(wanted,
                          static_cast<std::size_t>(std::max(0, mono + stereo - kSourcesLeftToDevice)));
    }
    alGetError();  // only the pool's errors count below
    // Made one at a time, so a failure keeps the sources already obtained.
    while (spare_.size() < wanted) {
        ALuint source = 0;
        alGenSources(1, &source);
        if (alGetError() != AL_NO_ERROR || source == 0)
            break;
        spare_.push_back(source);
    }
    if (spare_.size() < wanted) {
        Log::Warn("The audio device gave ", spare_.size(), " of ", wanted,
                  " voices; fewer sounds play at once.");
    }
    // The shadow admits no more voices than there are sources, so a voice it lets play can get
    // one.
    shadow_.SetVoiceLimit(spare_.size());
}

// The voice must exist in the shadow. Its source is entered in sources_ before ApplyVoice, which
// looks it up there.
void OpenAlBackend::Attach(VoiceId voice) {
    if (sources_[voice - 1] != 0 || spare_.empty())
        return;
    sources_[voice - 1] = spare_.back();
    spare_.pop_back();
    held_.push_back(voice);
    ApplyVoice(voice, *shadow_.Find(voice));
}

// The voice must hold a source and the context must be current.
void OpenAlBackend::Release(VoiceId voice) {
    ALuint& source = sources_[voice - 1];
    alSourceStop(source);
    // OpenAL refuses to delete a buffer that is attached to a source, so an idle source must not
    // keep one.
    alSourcei(source, AL_BUFFER, 0);
    // Put back before the next line clears it, as source refers to the voice's own slot.
    spare_.push_back(source);
    source = 0;
    std::erase(held_, voice);
}

void OpenAlBackend::ReleaseStopped() {
    // Backwards, because Release takes the entry out of held_.
    for (std::size_t i = held_.size(); i-- > 0;) {
        const VoiceId id = held_[i];
        if (!shadow_.IsPlaying(id) && !shadow_.IsPaused(id))
            Release(id);
    }
}

// Undoes OpenDevice in reverse: sources go before the buffers they use, the context before its
// device. The shadow is not touched, so voices can go on silently and be restored. A second call
// finds nothing to close.
void OpenAlBackend::CloseDevice() {
    if (context_) {
        MakeCurrent();
        // Joining the spare ones lets a single call delete every source.
        for (VoiceId id : held_)
            spare_.push_back(sources_[id - 1]);
        if (!spare_.empty())
            alDeleteSources(static_cast<ALsizei>(spare_.size()), spare_.data());
        for (auto& [key, buffer] : buffers_)
            alDeleteBuffers(1, &buffer.id);
        buffers_.clear();
        alcMakeContextCurrent(nullptr);
        alcDestroyContext(context_);
        context_ = nullptr;
    }
    if (device_) {
        alcCloseDevice(device_);
        device_ = nullptr;
    }
    // Source names die with the context; at 0, Source() reports none and setters reach only the
    // shadow.
    std::fill(sources_.begin(), sources_.end(), 0u);
    held_.clear();
    spare_.clear();
}

// The current context is shared by the process, so another may have taken its place since the last
// call. False means no device is open.
bool OpenAlBackend::MakeCurrent() const {
    if (!context_)
        return false;
    if (alcGetCurrentContext() != context_)
        alcMakeContextCurrent(context_);
    return true;
}

// Gives 0 for an unknown voice, one without a source, or a closed device. Otherwise the context is
// also made current, so callers can use the result in al calls straight away.
unsigned OpenAlBackend::Source(VoiceId voice) const {
    if (!shadow_.Find(voice) || voice > sources_.size() || !sources_[voice - 1] || !MakeCurrent())
        return 0;
    return sources_[voice - 1];
}

// Uploads a clip once and shares the buffer between voices. The table is keyed by address and does
// not keep the clip alive.
unsigned OpenAlBackend::BufferFor(const AudioClipRef& clip) {
    auto it = buffers_.find(clip.get());
    if (it != buffers_.end()) {
        // The address alone proves nothing: a new clip may lie where a dead one was, and then
        // lock() gives null, which differs from the clip asked for.
        if (it->second.clip.lock() == clip)
            return it->second.id;
        alDeleteBuffers(1, &it->second.id);  // an old clip's address, reused
        buffers_.erase(it);
    }
    alGetError();  // only this upload's error counts below
    ALuint id = 0;
    alGenBuffers(1, &id);
    const ALenum format = clip->channels() == 2 ? AL_FORMAT_STEREO16 : AL_FORMAT_MONO16;
    // The size is in bytes: 1000 samples of 16 bits make 2000. OpenAL copies them, so the clip may
    // go away later.
    alBufferData(id, format, clip->samples().data(),
                 static_cast<ALsizei>(clip->samples().size() * sizeof(std::int16_t)),
                 clip->sampleRate());
    if (alGetError() != AL_NO_ERROR) {
        Log::Error("Sound '", clip->name(), "' could not be handed to the audio device.");
        // A failed upload is not remembered, so the next attach tries again; 0 leaves the source
        // without a buffer.
        alDeleteBuffers(1, &id);
        return 0;
    }
    buffers_[clip.get()] = Buffer{clip, id};
    return id;
}

void OpenAlBackend::ApplyVoice(VoiceId voice, const NullAudioBackend::Voice& state) {
    if (!MakeCurrent())
        return;
    const ALuint source = sources_[voice - 1];
    // OpenAL does not accept a new buffer on a source that is playing or paused.
    alSourceStop(source);
    alSourcei(source, AL_BUFFER, state.clip ? static_cast<ALint>(BufferFor(state.clip)) : 0);
    alSourcef(source, AL_GAIN, state.gain);
    alSourcef(source, AL_PITCH, state.pitch);
    alSourcei(source, AL_LOOPING, state.loop ? AL_TRUE : AL_FALSE);
    // Called for its OpenAL half; the shadow merely gets its own values back.
    SetPosition(voice, state.spatial, state.position);
    if (state.state == NullAudioBackend::Voice::State::stopped || !state.clip)
        return;
    // An offset set on a stopped source applies when it starts: no blip of the clip's start.
    alSourcef(source, AL_SEC_OFFSET, static_cast<float>(state.offset));
    alSourcePlay(source);
    // OpenAL can pause only a playing source, so a paused voice is started at its offset and
    // halted at once.
    if (state.state == NullAudioBackend::Voice::State::paused)
        alSourcePause(source);
}

VoiceId OpenAlBackend::CreateVoice() {
    const VoiceId id = shadow_.CreateVoice();
    // Ids may be reused, so the table grows only for a new highest one; a reused slot was cleared
    // by Release.
    if (sources_.size() < id)
        sources_.resize(id, 0);
    return id;
}

void OpenAlBackend::DestroyVoice(VoiceId voice) {
    // Comes before the shadow forgets the voice: Source() would then return 0 and the source would
    // never return to the pool.
    if (Source(voice))
        Release(voice);
    shadow_.DestroyVoice(voice);
}

void OpenAlBackend::SetClip(VoiceId voice, AudioClipRef clip) {
    // The new clip reaches the device only at the next Play, when Attach fills a source with it.
    shadow_.SetClip(voice, std::move(clip));  // stops the voice
    if (Source(voice))
        Release(voice);
}

void OpenAlBackend::SetGain(VoiceId voice, float gain) {
    shadow_.SetGain(voice, gain);
    if (ALuint source = Source(voice))
        alSourcef(source, AL_GAIN, gain);
}

void OpenAlBackend::SetPitch(VoiceId voice, float pitch) {
    shadow_.SetPitch(voice, pitch);
    if (ALuint source = Source(voice))
        alSourcef(source, AL_PITCH, pitch);
}

void OpenAlBackend::SetLoop(VoiceId voice, bool loop) {
    shadow_.SetLoop(voice, loop);
    if (ALuint source = Source(voice))
        alSourcei(source, AL_LOOPING, loop ? AL_TRUE : AL_FALSE);
}

void OpenAlBackend::SetPriority(VoiceId voice, int priority) {
    // OpenAL has no such setting; it only guides the shadow's choice of which voice gives way.
    shadow_.SetPriority(voice, priority);
}

void OpenAlBackend::SetPosition(VoiceId voice, bool spatial, const Vector3& position) {
    shadow_.SetPosition(voice, spatial, position);
    ALuint source = Source(voice);
    if (!source)
        return;
    // A sound that is not spatial sits at the origin relative to the listener, so it follows the
    // listener everywhere.
    float p[3] = {0, 0, 0};
    if (spatial)
        ToAl(position, p);
    alSourcei(source, AL_SOURCE_RELATIVE, spatial ? AL_FALSE : AL_TRUE);
    alSourcefv(source, AL_POSITION, p);
}

void OpenAlBackend::Play(VoiceId voice) {
    const float offset = shadow_.Offset(voice);
    // Asked before shadow_.Play, which turns paused into playing.
    const bool resume = shadow_.IsPaused(voice);
    shadow_.Play(voice);
    // With no device the shadow times the voice alone, and OpenDevice attaches it later.
    if (!MakeCurrent())
        return;
    ReleaseStopped();  // the voice that gave up its place for this one
    // The shadow refused it, for want of a clip or a free place, so no source may start.
    if (!shadow_.IsPlaying(voice))
        return;
    ALuint source = Source(voice);
    if (!source) {
        Attach(voice);  // starts it where the timer stands
        return;
    }
    if (!resume && offset > 0)
        alSourcef(source, AL_SEC_OFFSET, offset);
    alSourcePlay(source);
}

void OpenAlBackend::Pause(VoiceId voice) {
    shadow_.Pause(voice);
    if (ALuint source = Source(voice))
        alSourcePause(source);
}

void OpenAlBackend::Stop(VoiceId voice) {
    shadow_.Stop(voice);
    if (Source(voice))
        Release(voice);
}

bool OpenAlBackend::IsPlaying(VoiceId voice) const {
    // The device is asked first because a sound can end between two Updates, before the shadow
    // learns of it.
    ALuint source = Source(voice);
    if (!source)
        return shadow_.IsPlaying(voice);
    ALint state = AL_STOPPED;
    alGetSourcei(source, AL_SOURCE_STATE, &state);
    return state == AL_PLAYING;
}

bool OpenAlBackend::IsPaused(VoiceId voice) const {
    ALuint source = Source(voice);
    if (!source)
        return shadow_.IsPaused(voice);
    ALint state = AL_STOPPED;
    alGetSourcei(source, AL_SOURCE_STATE, &state);
    return state == AL_PAUSED;
}

float OpenAlBackend::Offset(VoiceId voice) const {
    ALuint source = Source(voice);
    if (!source)
        return shadow_.Offset(voice);
    ALint state = AL_STOPPED;
    alGetSourcei(source, AL_SOURCE_STATE, &state);
    // A source that has ended gives no useful position, so the shadow answers.
    if (state != AL_PLAYING && state != AL_PAUSED)
        return shadow_.Offset(voice);
    float seconds = 0;
    alGetSourcef(source, AL_SEC_OFFSET, &seconds);
    return seconds;
}

void OpenAlBackend::SetOffset(VoiceId voice, float seconds) {
    shadow_.SetOffset(voice, seconds);
    ALuint source = Source(voice);
    if (!source)
        return;
    ALint state = AL_STOPPED;
    alGetSourcei(source, AL_SOURCE_STATE, &state);
    // For a stopped voice the shadow keeps the offset, and Attach applies it at the next Play.
    if (state == AL_PLAYING || state == AL_PAUSED) {
        // Takes the value back from the shadow, which has limited it to the clip and ignored NaN.
        alSourcef(source, AL_SEC_OFFSET, shadow_.Offset(voice));
    }
}

void OpenAlBackend::SetListener(const ListenerPose& pose) {
    shadow_.SetListener(pose);
    ApplyListener();
}

void OpenAlBackend::SetMasterGain(float gain) {
    shadow_.SetMasterGain(gain);
    ApplyListener();
}

// Sends the whole listener from the shadow, so a newly opened context gets the last pose and
// volume as well. Orientation is six floats, forward and then up.
void OpenAlBackend::ApplyListener() {
    if (!MakeCurrent())
        return;
    const ListenerPose& pose = shadow_.listener();
    float position[3];
    float orientation[6];
    ToAl(pose.position, position);
    ToAl(pose.forward, orientation);
    ToAl(pose.up, orientation + 3);
    alListenerfv(AL_POSITION, position);
    alListenerfv(AL_ORIENTATION, orientation);
    alListenerf(AL_GAIN, shadow_.masterGain());
}

bool OpenAlBackend::DeviceLost() const {
    // A loopback device has no hardware to lose, so it counts as lost only once closed.
    if (!device_ || loopback_)
        return !device_;
    // Without this extension a disconnection cannot be detected, and the device counts as present.
    if (!alcIsExtensionPresent(device_, "ALC_EXT_disconnect"))
        return false;
    ALCint connected = ALC_TRUE;
    alcGetIntegerv(device_, ALC_CONNECTED, 1, &connected);
    return connected == ALC_FALSE;
}

bool OpenAlBackend::ReopenDevice() {
    CloseDevice();
    if (OpenDevice()) {
        Log::Info("Audio output opened again; ", held_.size(), " voices restored.");
        return true;
    }
    return false;
}

void OpenAlBackend::SimulateDeviceLoss() {
    CloseDevice();
    retryDelay_ = kFirstRetrySeconds;
    // Unlike a real loss, which is retried at once, this waits 1 s: with Updates of 0.4 s the
    // third one reopens.
    retryIn_ = retryDelay_;
}

void OpenAlBackend::DropUnusedBuffers() {
    if (!MakeCurrent())
        return;
    for (auto it = buffers_.begin(); it != buffers_.end();) {
        // A voice that holds a source keeps its clip alive through the shadow, so the buffer of an
        // expired clip is attached to none and can be deleted.
        if (it->second.clip.expired()) {
            alDeleteBuffers(1, &it->second.id);
            it = buffers_.erase(it);
        } else {
            ++it;
        }
    }
}

// While a device plays, it keeps the time: the timer learns where each held voice stands and
// which have ended. Only voices that hold a source are asked.
void OpenAlBackend::FollowDevice() {
    // Even a step of 0 clears the marks of newly started voices, so later timed frames count for
    // them in full.
    shadow_.Update(0);  // the frame's time is the device's, not the timer's
    for (std::size_t i = held_.size(); i-- > 0;) {
        const VoiceId id = held_[i];
        const ALuint source = sources_[id - 1];
        ALint state = AL_STOPPED;
        alGetSourcei(source, AL_SOURCE_STATE, &state);
        if (state == AL_PLAYING) {
            float seconds = 0;
            alGetSourcef(source, AL_SEC_OFFSET, &seconds);
            // Kept up to date each frame, so that a restored voice goes on from about where it
            // was.
            shadow_.SetOffset(id, seconds);
        } else if (state != AL_PAUSED) {
            // Frees the place in the shadow's pool; Release then frees the source, keeping the two
            // in step.
            shadow_.Stop(id);
            Release(id);
        }
    }
}

void OpenAlBackend::Update(double seconds) {
    if (MakeCurrent()) {
        FollowDevice();
    } else {
        shadow_.Update(seconds);
    }
    DropUnusedBuffers();
    if (device_ && !DeviceLost())
        return;
    if (device_) {
        Log::Warn("Audio output device lost; sounds go on silently until it is back.");
        CloseDevice();
        // Lets the first attempt happen in this same Update.
        retryIn_ = 0;
        retryDelay_ = kFirstRetrySeconds;
    }
    retryIn_ -= seconds;
    if (retryIn_ > 0)
        return;
    if (!ReopenDevice()) {
        retryIn_ = retryDelay_;
        // After a loss the first attempt comes at once; failures then wait 1, 2, 4, 8, 16 and 30
        // s, and 30 s from there on.
        retryDelay_ = std::min(retryDelay_ * 2, kLongestRetrySeconds);
    }
}

std::vector<float> OpenAlBackend::Render(int frames) {
    // Two floats a frame, left and right: 512 frames give 1024. The buffer starts as silence and
    // is returned that way when nothing can be rendered.
    std::vector<float> out(static_cast<std::size_t>(std::max(frames, 0)) * 2, 0.0f);
    if (!loopback_ || !MakeCurrent() || frames <= 0)
        return out;
    auto render = reinterpret_cast<LPALCRENDERSAMPLESSOFT>(
        alcGetProcAddress(device_, "alcRenderSamplesSOFT"));
    // Rendering is what moves a loopback device's clock, so its voices advance by the frames asked
    // for here and not by Update's seconds.
    if (render)
        render(device_, out.data(), frames);
    return out;
}

}  // namespace engine
