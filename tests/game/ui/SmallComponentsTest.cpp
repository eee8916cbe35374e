/*
 * Checks three small interface components by what they leave behind: rectangle sizes, material
 * colours and clips handed to a voice. The label case sets a string, steps the scene once and
 * reads both rectangles. The sound case puts a recording voice into the shared Modules state and
 * switches an object on and off. That state is static and outlives the scene, so the case resets
 * it at its end.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/render/Material.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/state/Modules.h"
#include "game/state/SoundVoice.h"
#include "game/ui/AutoScaleUILabel.h"
#include "game/ui/ColorBGWinLose.h"
#include "game/ui/PlayAudioOnEnable.h"

namespace {

using engine::Vector2;

class AutoScaleUILabelTest : public ::testing::Test {
protected:
    void SetUp() override {
        scene.MakeCurrent();
        engine::GameObject* ground = scene.CreateGameObject("Background");
        back = ground->AddComponent<engine::RectTransform>();
        back->Place({0.5f, 0.5f}, {0, 0}, {140, 40});
        engine::GameObject* label = scene.CreateGameObject("Label", ground);
        // The label is 120 wide inside a background of 140, which gives the margin of 20 the case
        // expects to see kept.
        label->AddComponent<engine::RectTransform>()->Place({0.5f, 0.5f}, {0, 0}, {120, 30});
        text = label->AddComponent<engine::Text>();
        scale = label->AddComponent<game::AutoScaleUILabel>();
        scale->background = back;
    }

    engine::Scene scene;
    engine::RectTransform* back = nullptr;
    engine::Text* text = nullptr;
    game::AutoScaleUILabel* scale = nullptr;
};

TEST_F(AutoScaleUILabelTest, TheBackgroundGrowsByCharactersNotBytes) {
    struct Case {
        std::string text;
        float width;
    };
    // Each width is 100 plus 7 per character: ten give 170, one gives 107 and none leaves 100.
    // Counting the two UTF-8 bytes of é would give 114 instead.
    const Case cases[] = {
        {"はじめてのボーナスだ", 170},  // ten characters, thirty bytes
        {"ABCDEFGHIJ", 170},
        {"", 100},
        {"é", 107},
    };
    // One label serves all the cases in turn, so the background also has to shrink again, from 170
    // to 100.
    for (const Case& c : cases) {
        text->SetText(c.text);
        scene.Step(1.0 / 60);
        EXPECT_FLOAT_EQ(back->sizeDelta().x, c.width) << c.text;
        EXPECT_FLOAT_EQ(back->sizeDelta().y, 40) << "the height stays";
        // The text keeps the margin it was laid out with (20) and takes the background's height.
        EXPECT_FLOAT_EQ(text->rectTransform().sizeDelta().x, c.width - 20) << c.text;
        EXPECT_FLOAT_EQ(text->rectTransform().sizeDelta().y, 40);
    }
}

TEST(ColorBGWinLose, WinAndLoseColourBothMaterials) {
    game::ColorBGWinLose colours;
    colours.matBackground = std::make_shared<engine::Material>();
    colours.matGlow = std::make_shared<engine::Material>();
    colours.SetColor(true);
    EXPECT_EQ(colours.matBackground->color(), colours.winBackground);
    EXPECT_EQ(colours.matGlow->color(), colours.winGlow);
    // The same object is coloured again, so losing must overwrite what winning set.
    colours.SetColor(false);
    EXPECT_EQ(colours.matBackground->color(), colours.loseBackground);
    EXPECT_EQ(colours.matGlow->color(), colours.loseGlow);
}

}  // namespace

namespace {

// A sound source that only remembers what it was given.
class HeardVoice : public game::SoundVoice {
public:
    // Always idle, so what is recorded never depends on an earlier clip having ended.
    bool isPlaying() const override { return false; }
    void Play(const engine::AudioClipRef& clip, float) override { heard.push_back(clip); }
    std::vector<engine::AudioClipRef> heard;
};

TEST(PlayAudioOnEnable, TheBannerSoundPlaysEachTimeItsObjectIsShown) {
    engine::Scene scene;
    scene.MakeCurrent();
    auto voice = std::make_shared<HeardVoice>();
    game::Modules::audioSource = {voice};
    game::Modules::volumeAction = 1;
    game::Modules::audioBonusText = engine::AudioClip::FromSamples(
        "bonusText", std::vector<std::int16_t>(80), 1, 8000);
    engine::GameObject* banner = scene.CreateGameObject("Banner");
    // Hidden before the component is added, so adding it does not count as showing it.
    banner->SetActive(false);
    banner->AddComponent<game::PlayAudioOnEnable>();
    EXPECT_TRUE(voice->heard.empty()) << "hidden: nothing yet";
    banner->SetActive(true);
    banner->SetActive(false);
    banner->SetActive(true);
    ASSERT_EQ(voice->heard.size(), 2u);
    EXPECT_EQ(voice->heard[0], game::Modules::audioBonusText);
    game::Modules::volumeAction = 0;  // game sounds off: shown in silence
    banner->SetActive(false);
    banner->SetActive(true);
    EXPECT_EQ(voice->heard.size(), 2u);
    game::Modules::audioSource.clear();
    game::Modules::audioBonusText = nullptr;
    game::Modules::volumeAction = 1;
}

}  // namespace
