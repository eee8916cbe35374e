/*
 * Runs the OpenAL backend on a loopback device, where the test pulls the mixed sound out as
 * numbers. Rendering moves the device on, so the frames asked for decide how much of a clip has
 * played, and the loudness of the result shows what was heard. Later tests reopen or lose the
 * device and check that voices come back with their state and position. While the device is gone,
 * time passes only through Update.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <vector>

#include "engine/audio/OpenAlBackend.h"

using namespace engine;

namespace {

constexpr int kRate = 44100;

// A loud 440 Hz tone; OpenAL's loopback device mixes it into memory, no sound card needed.
AudioClipRef Tone(float seconds) {
    std::vector<std::int16_t> samples(static_cast<std::size_t>(seconds * kRate));
    for (std::size_t i = 0; i < samples.size(); ++i) {
        // A peak of 20000 fits a 16-bit sample with room to spare and is still far above the
        // loudness limits used below.
        samples[i] = static_cast<std::int16_t>(20000 * std::sin(2 * M_PI * 440 * i / kRate));
    }
    return AudioClip::FromSamples("tone", std::move(samples), 1, kRate);
}

double Rms(const std::vector<float>& mix) {
    double sum = 0;
    for (float v : mix)
        sum += static_cast<double>(v) * v;
    // An empty mix counts as silent, which avoids dividing by zero.
    return mix.empty() ? 0 : std::sqrt(sum / static_cast<double>(mix.size()));
}

int Frames(double seconds) {
    return static_cast<int>(seconds * kRate);
}

class OpenAlBackendTest : public ::testing::Test {
protected:
    void SetUp() override {
        backend_ = OpenAlBackend::OpenLoopback(kRate);
        // A skip here keeps the test body from running, so the tests can use backend_ without
        // checking it.
        if (!backend_)
            GTEST_SKIP() << "this OpenAL has no loopback device";
    }
    std::unique_ptr<OpenAlBackend> backend_;
};

}  // namespace

TEST_F(OpenAlBackendTest, PlaysAudiblyAndStopsAtTheClipsEnd) {
    VoiceId voice = backend_->CreateVoice();
    backend_->SetClip(voice, Tone(0.1f));
    backend_->Play(voice);
    // Half of the 0.1 s tone is rendered first, so the voice is still busy. The next 0.1 s carries
    // it past the end.
    const double rms = Rms(backend_->Render(Frames(0.05)));
    EXPECT_GT(rms, 0.1);
    EXPECT_TRUE(backend_->IsPlaying(voice));
    backend_->Render(Frames(0.1));
    EXPECT_FALSE(backend_->IsPlaying(voice));
    EXPECT_LT(Rms(backend_->Render(Frames(0.05))), 1e-4);
}

TEST_F(OpenAlBackendTest, MasterVolumeAndPitchReachTheMix) {
    VoiceId voice = backend_->CreateVoice();
    backend_->SetClip(voice, Tone(1));
    backend_->SetLoop(voice, true);
    backend_->Play(voice);
    backend_->Render(Frames(0.05));  // past the start-up ramp
    const double full = Rms(backend_->Render(Frames(0.05)));
    backend_->SetMasterGain(0);
    // This stretch is thrown away because the gain change may take a moment to settle. Only the
    // one after it is measured.
    backend_->Render(Frames(0.05));
    EXPECT_LT(Rms(backend_->Render(Frames(0.05))), full * 0.01);
    backend_->SetMasterGain(1);

    VoiceId fast = backend_->CreateVoice();
    backend_->SetClip(fast, Tone(0.2f));
    backend_->SetPitch(fast, 2);
    backend_->Play(fast);
    backend_->Render(Frames(0.12));  // 0.2 s of clip at twice the rate lasts 0.1 s
    EXPECT_FALSE(backend_->IsPlaying(fast));
    // The looping voice must be untouched by the end of the other one.
    EXPECT_TRUE(backend_->IsPlaying(voice));
}

TEST_F(OpenAlBackendTest, ReopeningTheDeviceRestoresEveryVoice) {
    VoiceId music = backend_->CreateVoice();
    backend_->SetClip(music, Tone(2));
    backend_->SetLoop(music, true);
    backend_->SetGain(music, 0.5f);
    backend_->Play(music);
    // The three voices cover playing, paused and never started, since each state has to be
    // restored in its own way.
    VoiceId paused = backend_->CreateVoice();
    backend_->SetClip(paused, Tone(2));
    backend_->Play(paused);
    backend_->Pause(paused);
    VoiceId stopped = backend_->CreateVoice();
    backend_->SetClip(stopped, Tone(2));

    backend_->Render(Frames(0.3));
    const double before = Rms(backend_->Render(Frames(0.1)));
    // 0.4 s is the sum of the two renders above, 0.3 and 0.1, which keeps the backend's clock
    // level with the device.
    backend_->Update(0.4);  // the timer learns where the device stands
    const float offset = backend_->Offset(music);

    ASSERT_TRUE(backend_->ReopenDevice());
    EXPECT_TRUE(backend_->connected());
    EXPECT_TRUE(backend_->IsPlaying(music));
    EXPECT_TRUE(backend_->IsPaused(paused));
    EXPECT_FALSE(backend_->IsPlaying(stopped));
    EXPECT_NEAR(backend_->Offset(music), offset, 0.01);
    backend_->Render(Frames(0.05));
    const double after = Rms(backend_->Render(Frames(0.1)));
    EXPECT_NEAR(after, before, before * 0.2);  // same gain, only the music sounds
}

TEST_F(OpenAlBackendTest, WithoutADeviceVoicesKeepTimeUntilItOpensAgain) {
    VoiceId music = backend_->CreateVoice();
    backend_->SetClip(music, Tone(2));
    backend_->SetLoop(music, true);
    backend_->Play(music);
    VoiceId effect = backend_->CreateVoice();
    backend_->SetClip(effect, Tone(0.3f));
    backend_->SetPitch(effect, 1.5f);
    backend_->Play(effect);
    backend_->Update(0);

    backend_->SimulateDeviceLoss();
    EXPECT_FALSE(backend_->connected());
    // 0.1 s at pitch 1.5 uses up 0.15 s of the 0.3 s effect, so it is still playing.
    backend_->Update(0.1);
    EXPECT_TRUE(backend_->IsPlaying(effect));
    backend_->Update(0.15);  // 0.25 s at pitch 1.5 covers the 0.3 s clip
    EXPECT_FALSE(backend_->IsPlaying(effect));
    EXPECT_TRUE(backend_->IsPlaying(music));
    backend_->SetGain(music, 0.5f);  // changes while lost are kept too
    EXPECT_FALSE(backend_->connected());

    int updates = 0;
    // 0.25 s have passed since the loss. Steps of 0.2 bring that to 0.45, 0.65, 0.85 and 1.05, so
    // the fourth update is the first beyond one second. The limit of 20 ends the loop if the
    // device never returns.
    while (!backend_->connected() && updates < 20) {
        backend_->Update(0.2);
        ++updates;
    }
    ASSERT_TRUE(backend_->connected());
    EXPECT_EQ(updates, 4);  // the first try comes 1 s after the loss
    EXPECT_TRUE(backend_->IsPlaying(music));
    EXPECT_FALSE(backend_->IsPlaying(effect));
    // Four updates give 0.25 + 0.8 = 1.05 s, still inside the 2 s clip, so looping has not wrapped
    // the offset.
    EXPECT_NEAR(backend_->Offset(music), 0.25f + 0.2f * updates, 0.01f);
    EXPECT_GT(Rms(backend_->Render(Frames(0.1))), 0.05);
}
