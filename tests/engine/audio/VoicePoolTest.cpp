/*
 * Checks which sources keep playing when more want to sound than the backend has voices, running
 * each test once per backend name. SetUp installs the backend and reads its voice limit into
 * limit_, which sizes the pools and the expectations in place of a fixed number. Tests start
 * looping sources through Playing, mostly step the scene so that it can settle, and then ask the
 * sources themselves whether they play. Where openal_ is set, two tests also pull audio from the
 * loopback device by hand; on the silent backend it stays null.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "engine/audio/AudioDevice.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/NullAudioBackend.h"
#include "engine/audio/OpenAlBackend.h"
#include "engine/core/Scene.h"

using namespace engine;

namespace {

constexpr int kRate = 22050;

// A loud tone, so the loopback device shows what it mixes.
AudioClipRef Tone(float seconds) {
    // The cast drops a part sample: Tone(0.05f) holds 1102 samples, Tone(1) holds 22050.
    std::vector<std::int16_t> samples(static_cast<std::size_t>(seconds * kRate));
    // A peak of 8000 is about 0.24 of 16-bit full scale, above the 0.1 that the loopback check
    // asks for.
    for (std::size_t i = 0; i < samples.size(); ++i)
        samples[i] = static_cast<std::int16_t>(8000 * std::sin(0.05 * static_cast<double>(i)));
    return AudioClip::FromSamples("horn", std::move(samples), 1, kRate);
}

// The same rules on the silent timer and on OpenAL's loopback device.
class VoicePoolTest : public ::testing::TestWithParam<std::string> {
protected:
    void SetUp() override {
        if (GetParam() == "null") {
            AudioDevice::Install(std::make_unique<NullAudioBackend>());
        } else {
            auto loopback = OpenAlBackend::OpenLoopback(44100);
            // The skip returns from SetUp and the body does not run, so limit_ may stay 0 here;
            // TearDown still runs.
            if (!loopback)
                GTEST_SKIP() << "this OpenAL has no loopback device";
            // The raw pointer has to be taken before the move, which leaves loopback empty.
            openal_ = loopback.get();
            AudioDevice::Install(std::move(loopback));
        }
        limit_ = AudioDevice::backend().voiceLimit();
        // A fatal failure here keeps the body from running. Switching three sources off and still
        // having others to count needs a pool larger than that.
        ASSERT_GT(limit_, 4u);
    }
    void TearDown() override { AudioDevice::Install(std::make_unique<NullAudioBackend>()); }

    AudioSource* Playing(float volume = 1, int priority = kDefaultPriority) {
        AudioSource* source = scene_.CreateGameObject("Horn")->AddComponent<AudioSource>();
        source->SetClip(clip_);
        // Looping keeps the one-second clip from ending by itself, so a source that falls silent
        // has lost its voice.
        source->SetLoop(true);
        source->SetVolume(volume);
        source->SetPriority(priority);
        // Play comes last, so clip, volume and priority are set when the source asks for a voice.
        source->Play();
        return source;
    }
    // Takes exactly as many sources as there are voices, oldest first, so index 0 is the first to
    // give way among equals.
    std::vector<AudioSource*> FillPool(int priority = kDefaultPriority) {
        std::vector<AudioSource*> sources;
        for (std::size_t i = 0; i < limit_; ++i)
            sources.push_back(Playing(1, priority));
        return sources;
    }
    static std::size_t CountPlaying(const std::vector<AudioSource*>& sources) {
        std::size_t n = 0;
        for (AudioSource* s : sources)
            n += s->isPlaying() ? 1 : 0;
        return n;
    }

    // Fixture members are destroyed after TearDown, so these sources go while the silent backend
    // is installed.
    Scene scene_;
    AudioClipRef clip_ = Tone(1);
    OpenAlBackend* openal_ = nullptr;
    std::size_t limit_ = 0;
};

}  // namespace

TEST_P(VoicePoolTest, ThreeHundredSourcesPlayTheNewestThePoolHolds) {
    std::vector<AudioSource*> sources;
    for (int i = 0; i < 300; ++i)
        sources.push_back(Playing());
    scene_.Step(0.02);
    ASSERT_LT(limit_, sources.size());
    for (std::size_t i = 0; i < sources.size(); ++i) {
        // With a limit of 32, for example, sources 268 to 299 play and 0 to 267 have given way.
        const bool newest = i >= sources.size() - limit_;
        EXPECT_EQ(sources[i]->isPlaying(), newest) << "source " << i;
    }
    if (openal_) {
        const auto mix = openal_->Render(2048);
        double peak = 0;
        for (float v : mix)
            peak = std::max(peak, static_cast<double>(std::fabs(v)));
        EXPECT_GT(peak, 0.1) << "the playing ones are heard";
    }
}

TEST_P(VoicePoolTest, SoundsThatMatterMoreKeepTheirVoices) {
    const auto music = FillPool(kHighestPriority);
    AudioSource* coin = Playing();
    EXPECT_FALSE(coin->isPlaying()) << "no voice for it: it says so";
    EXPECT_EQ(CountPlaying(music), limit_);
    // The refusal must also hold after a frame: the step may not hand the coin a voice later.
    scene_.Step(0.02);
    EXPECT_FALSE(coin->isPlaying());
    EXPECT_EQ(CountPlaying(music), limit_);
}

TEST_P(VoicePoolTest, TheQuietestThenTheOldestGivesWay) {
    struct Case {
        const char* name;
        std::size_t quiet;   // index given a low volume; limit: none
        std::size_t paused;  // index paused; limit: none
        std::size_t expected;
    };
    // An index equal to limit_ fails the range checks below, so that change is left out of the
    // case.
    const std::size_t none = limit_;
    // In the last case source 3 plays at 0.2 and the newest is paused. The paused one goes, though
    // it is the youngest, because silence ranks below any volume.
    const Case cases[] = {
        {"all alike: the oldest", none, none, 0},
        {"a quiet one", 7, none, 7},
        {"a paused one is silent", 3, limit_ - 1, limit_ - 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto sources = FillPool();
        if (c.quiet < limit_)
            sources[c.quiet]->SetVolume(0.2f);
        if (c.paused < limit_)
            sources[c.paused]->Pause();
        AudioSource* newcomer = Playing();
        EXPECT_TRUE(newcomer->isPlaying());
        for (std::size_t i = 0; i < limit_; ++i) {
            // A paused source that kept its voice counts as a survivor; the one that gave way is
            // neither playing nor paused.
            EXPECT_EQ(sources[i]->isPlaying() || sources[i]->isPaused(), i != c.expected)
                << "source " << i;
        }
        for (AudioSource* s : sources)
            scene_.Destroy(&s->gameObject());
        scene_.Destroy(&newcomer->gameObject());
        // Destroy takes effect at the end of a frame, so this step empties the pool for the next
        // case.
        scene_.Step(0.02);
    }
}

TEST_P(VoicePoolTest, StoppedAndSwitchedOffSourcesGiveTheirVoiceBack) {
    auto sources = FillPool(kHighestPriority);
    sources[0]->Stop();
    sources[1]->gameObject().SetActive(false);
    sources[2]->SetEnabled(false);
    scene_.Step(0.02);
    std::vector<AudioSource*> late;
    for (int i = 0; i < 3; ++i)
        late.push_back(Playing());
    EXPECT_EQ(CountPlaying(late), 3u);
    // The latecomers have the default priority and cannot push these out, so they can play on the
    // three freed voices alone.
    EXPECT_EQ(CountPlaying(sources), limit_ - 3) << "no sound that matters more gave way";
}

TEST_P(VoicePoolTest, ASoundThatEndsGivesItsVoiceBack) {
    auto sources = FillPool(kHighestPriority);
    for (AudioSource* s : sources) {
        s->SetLoop(false);
        s->SetClip(Tone(0.05f));
        // FillPool started these on the looping clip; they are played again with the short one.
        s->Play();
    }
    for (int i = 0; i < 10; ++i) {
        // The loopback device advances as it is rendered, so stepping the scene alone would not
        // bring its clips to their end.
        if (openal_)
            openal_->Render(kRate / 50);
        scene_.Step(0.02);
    }
    EXPECT_EQ(CountPlaying(sources), 0u);
    EXPECT_TRUE(Playing()->isPlaying());
}

INSTANTIATE_TEST_SUITE_P(Backends, VoicePoolTest, ::testing::Values("null", "openal"),
                         [](const auto& info) { return info.param; });
