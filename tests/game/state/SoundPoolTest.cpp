/*
 * Plays clips through Modules and checks which AudioSource takes them, at what pitch and volume,
 * and for how long. ListResourcesGame creates the pool and Publish hands it to Modules, so both
 * calls must come before any sound is played. Time moves only with scene.Step, which is how the
 * tests let a clip run out.
 */
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "engine/audio/AudioDevice.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/NullAudioBackend.h"
#include "engine/core/Scene.h"
#include "game/state/ListResourcesGame.h"
#include "game/state/Modules.h"

using engine::AudioSource;
using game::Modules;

namespace {

// The samples are all zero, since only the length matters: at 8000 a second in one channel, 0.5 s
// makes 4000 samples.
engine::AudioClipRef Beep(float seconds) {
    return engine::AudioClip::FromSamples(
        "beep", std::vector<std::int16_t>(static_cast<std::size_t>(seconds * 8000)), 1, 8000);
}

// Real sound sources on the silent backend, which keeps their timing.
class SoundPoolTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::AudioDevice::Install(std::make_unique<engine::NullAudioBackend>());
        list = scene.CreateGameObject("ListResources")->AddComponent<game::ListResourcesGame>();
        list->CreateSourcePool(2);
        list->Publish();
        sources = scene.Find("SoundPool")->GetComponents<AudioSource>();
        Modules::volumeAction = 1;
        Modules::volumeBackground = 1;
    }
    // Modules::audioSource is static and outlives the fixture's scene, so it is emptied before the
    // sources go with that scene.
    void TearDown() override { Modules::audioSource.clear(); }

    engine::Scene scene;
    game::ListResourcesGame* list = nullptr;
    std::vector<AudioSource*> sources;
};

}  // namespace

TEST_F(SoundPoolTest, EffectsSpreadOverFreeSourcesAndReuseTheFirstWhenAllPlay) {
    ASSERT_EQ(sources.size(), 2u);
    const auto a = Beep(1), b = Beep(1), c = Beep(1);
    Modules::PlayAudioClipFree(a, false);
    Modules::PlayAudioClipFree(b, false);
    EXPECT_EQ(sources[0]->clip(), a);
    EXPECT_EQ(sources[1]->clip(), b);
    EXPECT_TRUE(sources[0]->isPlaying() && sources[1]->isPlaying());
    Modules::PlayAudioClipFree(c, false);
    EXPECT_EQ(sources[0]->clip(), c);
    EXPECT_FLOAT_EQ(sources[0]->pitch(), 1.0f);

    // 60 steps of 0.02 s make about 1.2 s, enough to outlast the 1 s clips.
    for (int i = 0; i < 60; ++i)
        scene.Step(0.02);  // both done after 1 s
    EXPECT_FALSE(sources[0]->isPlaying());
    Modules::PlayAudioClipFree(a, false);
    EXPECT_EQ(sources[0]->clip(), a);
}

// The first coin sound plays at 0.75, and one that follows 0.2 s later is 0.04 higher. Both stored
// times are static and start from 0 here, so sounds played by an earlier test do not count.
TEST_F(SoundPoolTest, CoinSoundsCarryTheirPitch) {
    Modules::oldTime = 0;
    Modules::oldTimePlayCoin = 0;
    scene.Step(0.2);
    scene.Step(0.2);  // the scene's first frame has no length
    const auto first = Beep(0.05f), second = Beep(0.05f);
    Modules::PlayAudioClipFree(first, true);
    scene.Step(0.2);
    Modules::PlayAudioClipFree(second, true);
    // The first clip is short enough to end within the step, so the second may take over its
    // source. The pitch is therefore checked by clip and not by position in the pool.
    for (AudioSource* source : sources) {
        if (source->clip() == first) {
            EXPECT_NEAR(source->pitch(), 0.75f, 1e-5);
        }
        if (source->clip() == second) {
            EXPECT_NEAR(source->pitch(), 0.79f, 1e-5);
        }
    }
    EXPECT_TRUE(sources[0]->clip() == second || sources[1]->clip() == second);
}

TEST_F(SoundPoolTest, MusicLoopsOnOneSourceOfTheObjectAtTheMusicVolume) {
    engine::GameObject* camera = scene.CreateGameObject("MainCamera");
    const auto music = Beep(0.5f);
    Modules::PlayAudioClipLoop(music, camera->transform());
    Modules::volumeBackground = 0;
    // The same object gets the call twice: the source made by the first call must be used again
    // and take the new volume, not be joined by a second one.
    Modules::PlayAudioClipLoop(music, camera->transform());
    const auto onCamera = camera->GetComponents<AudioSource>();
    ASSERT_EQ(onCamera.size(), 1u);
    EXPECT_TRUE(onCamera[0]->loop());
    EXPECT_FLOAT_EQ(onCamera[0]->volume(), 0.0f);
    // About 1.2 s pass, more than twice the clip's 0.5 s, so only a looping source is still
    // playing.
    for (int i = 0; i < 60; ++i)
        scene.Step(0.02);
    EXPECT_TRUE(onCamera[0]->isPlaying());
}

TEST_F(SoundPoolTest, DestroyedSourceIsSkippedQuietly) {
    scene.Destroy(scene.Find("SoundPool"));
    // Gives the scene a frame to carry out the destruction, while Modules still has its pool list
    // from SetUp.
    scene.Step(0.02);
    Modules::PlayAudioClipFree(Beep(1), false);  // voices of a gone source play nothing
    EXPECT_EQ(scene.Find("SoundPool"), nullptr);
}
