/*
 * Runs a score text's count-up in fixed steps of 0.02 s and checks the number, font size and
 * colour it shows on the way. The effect sits on the same object as the text and writes to it as
 * the scene steps, so a test starts it, steps the scene and reads the text. The text's look before
 * the start is what the effect must return to.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/ui/Text.h"
#include "game/ui/EffectUpScore.h"

namespace {

class EffectUpScoreTest : public ::testing::Test {
protected:
    EffectUpScoreTest() {
        scene.MakeCurrent();
        engine::GameObject* object = scene.CreateGameObject("TextScore");
        text = object->AddComponent<engine::Text>();
        text->SetFontSize(20);
        text->SetColor(engine::Color(1, 1, 1, 1));
        effect = object->AddComponent<game::EffectUpScore>();
    }

    /// The text after each of n physics steps.
    std::vector<std::string> Run(int n) {
        std::vector<std::string> shown;
        for (int i = 0; i < n; ++i) {
            scene.Step(0.02);
            shown.push_back(text->text());
        }
        return shown;
    }

    engine::Scene scene;
    engine::Text* text = nullptr;
    game::EffectUpScore* effect = nullptr;
};

// The count rounds halves to even, overshoots in its last steps and settles on the target.
TEST_F(EffectUpScoreTest, CountsUpTo125AndSettles) {
    // With ten steps to the target, each adds 12.5: step 3 gives 37.5, shown as 38, and step 5
    // gives 62.5, shown as 62. Step 11 reaches 137.5, shown as 138, before step 12 puts the target
    // back.
    effect->StartEffect(125);
    const std::vector<std::string> expected = {"12", "25", "38", "50",  "62",  "75",
                                               "88", "100", "112", "125", "138", "125"};
    EXPECT_EQ(Run(12), expected);
    EXPECT_FALSE(effect->mesEffect);
    EXPECT_EQ(Run(3), std::vector<std::string>(3, "125"));
}

TEST_F(EffectUpScoreTest, SwellsToYellowAndBackToItsOwnLook) {
    effect->StartEffect(10);
    // Five steps are 0.1 s, the peak of the swell: the size has gone from 20 to 25 and the colour
    // from white to yellow.
    Run(5);
    EXPECT_EQ(text->fontSize(), 25);
    EXPECT_NEAR(text->color().b, 0.016f, 1e-4);
    EXPECT_NEAR(text->color().g, 0.92f, 1e-4);
    Run(7);
    EXPECT_EQ(text->fontSize(), 20);
    EXPECT_EQ(text->color(), engine::Color(1, 1, 1, 1));
}

TEST_F(EffectUpScoreTest, ZeroShowsZeroThroughout) {
    effect->StartEffect(0);
    EXPECT_EQ(Run(12), std::vector<std::string>(12, "0"));
}

TEST_F(EffectUpScoreTest, ZeroLengthCountShowsTheTargetWithoutNaN) {
    auto* other = scene.CreateGameObject("Short")->AddComponent<engine::Text>();
    auto* quick = other->gameObject().AddComponent<game::EffectUpScore>();
    // With both durations at zero there is no time to divide the progress by, so the count has to
    // go straight to its target.
    quick->timeEffect = 0;
    quick->timeHalfEffect = 0;
    quick->StartEffect(40);
    for (int i = 0; i < 3; ++i)
        scene.Step(0.02);
    EXPECT_EQ(other->text(), "40");
    EXPECT_FALSE(quick->mesEffect);
}

}  // namespace
