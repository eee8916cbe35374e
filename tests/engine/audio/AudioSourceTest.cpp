/*
 * Checks audio sources and listeners against a backend that makes no sound but keeps track of
 * voices, gain and the listener. The fixture installs a new backend for each test and keeps a
 * plain pointer to look inside it. Tests set up a source, start it, advance the scene in frames of
 * 0.02 s and then ask the source or the backend what happened. Time scale and master volume are
 * shared by the whole process, so the fixture puts them back after each test.
 */
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "engine/audio/AudioDevice.h"
#include "engine/audio/AudioListener.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/NullAudioBackend.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"

using namespace engine;

namespace {

// Only the length of the clip matters here: 0.5 s at 8000 Hz is 4000 mono samples of zero.
AudioClipRef Silence(float seconds, int rate = 8000) {
    return AudioClip::FromSamples(
        "beep", std::vector<std::int16_t>(static_cast<std::size_t>(seconds * rate)), 1, rate);
}

// Every case runs on a fresh null backend, so no sound device is needed.
class AudioSourceTest : public ::testing::Test {
protected:
    void SetUp() override {
        auto backend = std::make_unique<NullAudioBackend>();
        // The device takes ownership in the next line, so this pointer is good only while that
        // backend stays installed.
        null_ = backend.get();
        AudioDevice::Install(std::move(backend));
    }
    void TearDown() override {
        Time::SetTimeScale(1);
        AudioDevice::SetMasterVolume(1);
    }
    // Runs whole frames until the time is covered, so 0.45 s takes 23 frames, or 0.46 s. The small
    // slack stops rounding in the sum from adding a frame when the time is an exact multiple.
    void StepFor(double seconds, double dt = 0.02) {
        for (double t = 0; t < seconds - 1e-9; t += dt)
            scene_.Step(dt);
    }
    AudioSource* NewSource(const char* name = "Speaker") {
        return scene_.CreateGameObject(name)->AddComponent<AudioSource>();
    }

    Scene scene_;
    NullAudioBackend* null_ = nullptr;
};

}  // namespace

TEST_F(AudioSourceTest, PlaysForLengthDividedByPitch) {
    struct Case {
        float pitch;
        double stillPlaying;
        double stopped;
    };
    // The 0.5 s clip lasts 0.5, 0.25, 1 and about 0.667 s at these pitches. Each pair of times
    // lies just before and just after that end.
    const Case cases[] = {
        {1.0f, 0.45, 0.55}, {2.0f, 0.2, 0.3}, {0.5f, 0.95, 1.05}, {0.75f, 0.62, 0.72}};
    for (const Case& c : cases) {
        AudioSource* source = NewSource();
        source->SetClip(Silence(0.5f));
        source->SetPitch(c.pitch);
        source->Play();
        EXPECT_TRUE(source->isPlaying());
        StepFor(c.stillPlaying);
        EXPECT_TRUE(source->isPlaying()) << "pitch " << c.pitch;
        // Within a frame: a sound started between frames counts from the next frame.
        EXPECT_NEAR(source->time(), c.stillPlaying * c.pitch, 0.02 * c.pitch + 1e-3)
            << "pitch " << c.pitch;
        // Only the difference is stepped, since the source has already played up to the first
        // time.
        StepFor(c.stopped - c.stillPlaying);
        EXPECT_FALSE(source->isPlaying()) << "pitch " << c.pitch;
        EXPECT_FLOAT_EQ(source->time(), 0.0f);
    }
}

TEST_F(AudioSourceTest, SoundsGoOnDuringAPause) {
    AudioSource* source = NewSource();
    source->SetClip(Silence(0.3f));
    source->Play();
    // Game time stands still, yet the 0.3 s clip must run out within 0.4 s of real frame time.
    Time::SetTimeScale(0);
    StepFor(0.4);
    EXPECT_FALSE(source->isPlaying());
}

TEST_F(AudioSourceTest, LoopPauseAndStop) {
    AudioSource* source = NewSource();
    source->SetClip(Silence(0.2f));
    source->SetLoop(true);
    source->Play();
    // One second is five passes through the 0.2 s clip, so only looping can keep it playing.
    StepFor(1.0);
    EXPECT_TRUE(source->isPlaying());

    source->Pause();
    const float at = source->time();
    StepFor(0.5);
    // A paused source does not count as playing. Its position must hold through the 0.5 s that
    // pass.
    EXPECT_FALSE(source->isPlaying());
    EXPECT_TRUE(source->isPaused());
    EXPECT_FLOAT_EQ(source->time(), at);
    source->UnPause();
    EXPECT_TRUE(source->isPlaying());

    source->Stop();
    EXPECT_FALSE(source->isPlaying());
    EXPECT_FLOAT_EQ(source->time(), 0.0f);

    // Starting at 0.15 s leaves 0.05 s of the clip. With looping off it has to end within the 0.1
    // s stepped below.
    source->SetTime(0.15f);
    source->SetLoop(false);
    source->Play();  // from the time set while stopped
    StepFor(0.1);
    EXPECT_FALSE(source->isPlaying());
}

TEST_F(AudioSourceTest, PlayRestartsAndNewClipStops) {
    AudioSource* source = NewSource();
    source->SetClip(Silence(0.5f));
    source->Play();
    StepFor(0.4);
    source->Play();
    // Without a restart the two stretches would add up to 0.7 s and run past the end of the 0.5 s
    // clip.
    StepFor(0.3);
    EXPECT_TRUE(source->isPlaying());  // restarted at 0.4 s, so 0.2 s remain
    source->SetClip(Silence(1.0f));
    EXPECT_FALSE(source->isPlaying());
}

TEST_F(AudioSourceTest, OutOfRangeSettingsAreClampedAndSwitchedOffSourcesStaySilent) {
    AudioSource* source = NewSource();
    source->SetClip(Silence(0.5f));
    // Playing time is length divided by pitch, so zero and NaN must both leave a pitch above zero.
    source->SetPitch(0);
    EXPECT_GT(source->pitch(), 0.0f);
    source->SetPitch(std::nanf(""));
    EXPECT_GT(source->pitch(), 0.0f);
    source->SetVolume(7);
    EXPECT_FLOAT_EQ(source->volume(), 1.0f);
    source->SetVolume(-1);
    EXPECT_FLOAT_EQ(source->volume(), 0.0f);
    AudioDevice::SetMasterVolume(3);
    // Read from the backend, so this shows that the limited value is what gets passed on.
    EXPECT_FLOAT_EQ(null_->masterGain(), 1.0f);
    AudioDevice::SetMasterVolume(0.25f);
    EXPECT_FLOAT_EQ(null_->masterGain(), 0.25f);

    // Play is ignored on an inactive object, and below on a source without a clip.
    source->gameObject().SetActive(false);
    source->Play();
    EXPECT_FALSE(source->isPlaying());
    AudioSource* empty = NewSource("Empty");
    empty->Play();
    EXPECT_FALSE(empty->isPlaying());
}

TEST_F(AudioSourceTest, PlayOnAwakeStartsWhenShownAndHidingStops) {
    GameObject* music = scene_.CreateGameObject("Music");
    // Hidden first, so the clip and the flag are in place by the time the object becomes active
    // and the source decides whether to start.
    music->SetActive(false);
    auto* source = music->AddComponent<AudioSource>();
    source->SetClip(Silence(2));
    source->playOnAwake = true;
    EXPECT_FALSE(source->isPlaying());
    music->SetActive(true);
    EXPECT_TRUE(source->isPlaying());
    music->SetActive(false);
    EXPECT_FALSE(source->isPlaying());
}

TEST_F(AudioSourceTest, DestroyedSourcesGiveTheirVoiceBack) {
    AudioSource* source = NewSource();
    source->SetClip(Silence(2));
    source->Play();
    scene_.Destroy(&source->gameObject());
    // Destruction takes effect during a step, so the voices can be checked only after one.
    scene_.Step(0.02);
    for (const auto& voice : null_->voices())
        EXPECT_FALSE(voice.live);
}

TEST_F(AudioSourceTest, ANewBackendGivesSourcesFreshVoices) {
    AudioSource* source = NewSource();
    source->SetClip(Silence(2));
    source->SetVolume(0.5f);
    source->Play();
    // The new backend has no voices yet, so the source stops until it is played again. Its volume
    // must survive the change. null_ still refers to the earlier backend and is not used past this
    // point.
    AudioDevice::Install(std::make_unique<NullAudioBackend>());
    EXPECT_FALSE(source->isPlaying());
    source->Play();
    EXPECT_TRUE(source->isPlaying());
    EXPECT_FLOAT_EQ(source->volume(), 0.5f);
}

TEST_F(AudioSourceTest, TheLastEnabledListenerHears) {
    GameObject* camera = scene_.CreateGameObject("MainCamera");
    camera->transform().SetPosition(Vector3(1, 2, -3));
    // A turn of 90 degrees about y swings the forward direction from +z to +x and leaves up as it
    // was.
    camera->transform().SetEulerAngles(Vector3(0, 90, 0));
    camera->AddComponent<AudioListener>();
    GameObject* other = scene_.CreateGameObject("Other");
    other->transform().SetPosition(Vector3(9, 9, 9));
    other->AddComponent<AudioListener>();
    NewSource()->SetClip(Silence(1));  // opens the device

    scene_.Step(0.02);
    EXPECT_FLOAT_EQ(null_->listener().position.x, 9.0f);
    // With the later listener switched off, the earlier one takes over at the next step.
    other->SetActive(false);
    scene_.Step(0.02);
    EXPECT_FLOAT_EQ(null_->listener().position.x, 1.0f);
    EXPECT_NEAR(null_->listener().forward.x, 1.0f, 1e-5f);  // turned to face +x
    EXPECT_NEAR(null_->listener().up.y, 1.0f, 1e-5f);
}

TEST(AudioDevice, BackendNamesParse) {
    EXPECT_EQ(AudioDevice::ParseKind("null"), AudioBackendKind::null);
    EXPECT_EQ(AudioDevice::ParseKind("openal"), AudioBackendKind::openal);
    EXPECT_EQ(AudioDevice::ParseKind("auto"), AudioBackendKind::automatic);
    // Text that names no backend falls back to the automatic choice.
    EXPECT_EQ(AudioDevice::ParseKind("speakers;rm -rf"), AudioBackendKind::automatic);
}
