/*
 * Tests the debug label in two parts: the trimming of its text alone, then the component that adds
 * frame rate readings to a label in a running scene. The scene is stepped by a fixed 0.02 s, so
 * both the timing and the expected rate follow from the number of steps.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/ui/Text.h"
#include "game/services/DebugController.h"
#include "game/state/Modules.h"

namespace {

using game::DebugController;

std::string Lines(int from, int to) {
    std::string text;
    for (int i = from; i <= to; ++i)
        text += (i > from ? "\n" : "") + std::to_string(i);
    return text;
}

TEST(DebugControllerTest, ClearingKeepsTheLastThirtyLines) {
    struct Case {
        std::string text, kept;
    };
    // A trailing newline opens one more, empty line: after 40 numbers and a newline, 12 to 40 are
    // 29 lines and the empty one is the thirtieth.
    const Case cases[] = {{Lines(1, 30), Lines(1, 30)},
                          {Lines(1, 31), Lines(2, 31)},
                          {Lines(1, 100), Lines(71, 100)},
                          {Lines(1, 40) + "\n", Lines(12, 40) + "\n"},
                          {"", ""}};
    for (const Case& c : cases)
        EXPECT_EQ(DebugController::LastLines(c.text), c.kept) << c.text.size();
}

// The label on a running scene: frame rate lines once a second, cleared every three.
class DebugLabelTest : public ::testing::Test {
protected:
    void SetUp() override {
        scene.MakeCurrent();
        engine::GameObject* object = scene.CreateGameObject("Debug");
        label = object->AddComponent<engine::Text>();
        debug = object->AddComponent<DebugController>();
        debug->textDebug = label;
    }
    // This global points at the label in the fixture's scene, which is destroyed after TearDown.
    void TearDown() override { game::Modules::textDebug.reset(); }
    int LineCount() const {
        const std::string& text = label->text();
        return text.empty() ? 0 : 1 + static_cast<int>(std::count(text.begin(), text.end(), '\n'));
    }
    engine::Scene scene;
    engine::Text* label = nullptr;
    DebugController* debug = nullptr;
};

TEST_F(DebugLabelTest, TheFrameRateReadsOnceASecondAndTheLabelNeverPassesThirtyLines) {
    // 110 steps make 2.2 s, enough for two readings and short of the first clearing at 3 s. A
    // frame of 0.02 s reads as 50.
    for (int i = 0; i < 110; ++i)
        scene.Step(0.02);
    EXPECT_NE(label->text().find("\nFPS:50"), std::string::npos) << label->text();
    EXPECT_EQ(game::Modules::textDebug.get(), label);
    label->SetText(Lines(1, 60));
    for (int i = 0; i < 160; ++i)
        scene.Step(0.02);
    EXPECT_LE(LineCount(), 33) << "cleared to 30 every 3 s, at most three readings since";
}

TEST_F(DebugLabelTest, WithoutTheFrameRateOnlyWhatOthersWrite) {
    debug->checkFPS = false;
    label->SetText("hello");
    // Four seconds take in a clearing too, which must leave a text under thirty lines as it is.
    for (int i = 0; i < 200; ++i)
        scene.Step(0.02);
    EXPECT_EQ(label->text(), "hello");
}

}  // namespace
