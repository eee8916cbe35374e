/*
 * Loads the game's sounds through the asset locator and checks that each is there, lasts long
 * enough and has a peak that is neither silent nor at full scale, with longer minimum lengths for
 * the two music loops.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/audio/AudioClip.h"
#include "engine/platform/AssetLocator.h"

namespace {

// Every clip the game names: the resource list's sounds, the two music loops, and the pickups.
const char* const kSounds[] = {
    "audioBackgrond",   "audioRoadBonus",   "audioButton",      "audioTapPlay",    "audioOpenBox",
    "audioSwipeMove",   "audioSwipeUp",     "audioSwipeDown",   "audioUpSkis",     "audioCollider",
    "audioColliderDie", "audioSurprise",    "audioShowMessage", "audioRocket",     "audioCable",
    "audioTrapoline",   "audioBrokenGlass", "audioParReborn",   "audioParColSkis", "audioBonusText",
    "audioEatBonusBox", "audioPoStart",     "audioPoNear",      "audioPoFar",      "EatCoin",
    "EatItem",          "TrainHorn"};

}  // namespace

TEST(SoundAssets, EveryGameSoundLoadsAndIsAudibleWithoutClipping) {
    for (const char* name : kSounds) {
        const auto clip =
            engine::AudioClip::Load(engine::AssetLocator::Path(std::string("sounds/") + name + ".wav"));
        // A missing clip ends the whole test, so the sounds listed after it go unchecked in that
        // run.
        ASSERT_NE(clip, nullptr) << name;
        EXPECT_EQ(clip->name(), name);
        EXPECT_GT(clip->length(), 0.02f) << name;
        // The peak is kept as an int because the lowest 16-bit sample, -32768, has the magnitude
        // 32768, which a 16-bit value cannot hold. Peaks from 1001 to 32766 pass, so one sample at
        // full scale in either direction counts as clipping.
        int peak = 0;
        for (std::int16_t s : clip->samples())
            peak = std::max(peak, std::abs(int(s)));
        EXPECT_GT(peak, 1000) << name << " is silent";
        EXPECT_LT(peak, 32767) << name << " clips";
    }
}

TEST(SoundAssets, MusicLoopsAreLongEnough) {
    const auto music =
        engine::AudioClip::Load(engine::AssetLocator::Path("sounds/audioBackgrond.wav"));
    ASSERT_NE(music, nullptr);
    EXPECT_GE(music->length(), 30.0f);
    const auto bonus =
        engine::AudioClip::Load(engine::AssetLocator::Path("sounds/audioRoadBonus.wav"));
    ASSERT_NE(bonus, nullptr);
    EXPECT_GE(bonus->length(), 8.0f);
}
