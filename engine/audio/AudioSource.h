#pragma once

#include <cstdint>

#include "engine/audio/AudioBackend.h"
#include "engine/core/Component.h"

namespace engine {

/// Plays one clip at a time on the object: volume, pitch, looping, play when shown.
class AudioSource : public Component {
public:
    ~AudioSource() override;

    const AudioClipRef& clip() const { return clip_; }
    /// Stops the source and gives it a clip (null: none).
    void SetClip(AudioClipRef clip);
    float volume() const { return volume_; }
    /// 0..1; values outside are clamped.
    void SetVolume(float volume);
    float pitch() const { return pitch_; }
    /// Playback rate, 0.01..10 (clamped); a clip lasts its length divided by the pitch.
    void SetPitch(float pitch);
    bool loop() const { return loop_; }
    void SetLoop(bool loop);
    /// 0 (matters most) .. 256 (least), 128 unless set; when every voice is taken, a new sound
    /// takes the place of the quietest, oldest one that matters no more than itself.
    int priority() const { return priority_; }
    void SetPriority(int priority);
    /// Heard from the object's position instead of straight at the listener.
    bool spatial() const { return spatial_; }
    void SetSpatial(bool spatial);

    /// Plays the clip when the source is enabled on an active object.
    bool playOnAwake = false;

    /// Plays the clip from the start (or from a time set while stopped); when no voice can be
    /// had the source stays stopped.
    void Play();
    /// Stops and rewinds.
    void Stop();
    void Pause();
    /// Goes on after Pause.
    void UnPause();
    bool isPlaying() const;
    bool isPaused() const;
    /// Seconds into the clip.
    float time() const;
    void SetTime(float seconds);

    void OnEnable() override;
    void OnDisable() override;
    void LateUpdate() override;

private:
    /// The voice on the current backend, made (and filled) if this source has none there.
    VoiceId Voice();
    bool HasVoice() const;

    AudioClipRef clip_;
    float volume_ = 1;
    float pitch_ = 1;
    bool loop_ = false;
    bool spatial_ = false;
    int priority_ = kDefaultPriority;
    VoiceId voice_ = 0;
    std::uint64_t generation_ = 0;  // the device generation voice_ belongs to
};

}  // namespace engine
