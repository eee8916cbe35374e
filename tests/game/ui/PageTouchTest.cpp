#include <gtest/gtest.h>

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/platform/Screen.h"
#include "game/state/Modules.h"
#include "game/ui/PageMainGame.h"

namespace {

using engine::Vector2;
using game::Modules;
using game::PageMainGame;

constexpr Vector2 kNoTap{-1000, -1000};

// A bare page on a 1080 × 1920 screen, sensitivity 60 with thresholds configured at 50.
class PageTouchTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::Screen::SetSize(1080, 1920);
        Modules::valueSensitivity = 60;
        Modules::mainCharacter = nullptr;
        scene.MakeCurrent();
        page = scene.CreateGameObject("MainCamera")->AddComponent<PageMainGame>();
    }
    void TearDown() override {
        Modules::hooks = {};
        engine::Screen::SetSize(480, 800);
    }
    void Frames(int n) {
        for (int i = 0; i < n; ++i)
            scene.Step(1.0 / 60);
    }
    // A press at `from` held to `to`; what the press swiped.
    std::string Drag(Vector2 from, Vector2 to) {
        page->InputButtonDown(from);
        page->InputButtonStay(to);
        const std::string swiped = page->oldSwipe;
        page->InputButtonUp();
        return swiped;
    }

    engine::Scene scene;
    PageMainGame* page = nullptr;
};

TEST_F(PageTouchTest, SensitivitySixtyTakesTwoFromTheConfiguredThresholds) {
    EXPECT_FLOAT_EQ(page->minSwipeDistX, 48);
    EXPECT_FLOAT_EQ(page->minSwipeDistY, 48);
    Modules::valueSensitivity = 25;  // 2 × 25 / 10 = 5, a half: to even
    Modules::UpdateValueSensitivity();
    EXPECT_FLOAT_EQ(page->minSwipeDistX, 55);
    Modules::valueSensitivity = 35;  // 3
    Modules::UpdateValueSensitivity();
    EXPECT_FLOAT_EQ(page->minSwipeDistY, 53);
}

struct DragCase {
    const char* name;
    Vector2 to;  // from (500, 900), touch space (y up)
    const char* swipe;
};

class PageSwipeTest : public PageTouchTest, public ::testing::WithParamInterface<DragCase> {};

TEST_P(PageSwipeTest, SwipesNeedTheirScaledTravel) {
    EXPECT_EQ(Drag({500, 900}, GetParam().to), GetParam().swipe);
}

// 48 × 1080 ÷ 480 = 108 pixels across, 48 × 1920 ÷ 800 = 115.2 up and down.
INSTANTIATE_TEST_SUITE_P(Screen1080x1920, PageSwipeTest,
                         ::testing::Values(DragCase{"RightJustShort", {608, 900}, ""},
                                           DragCase{"RightPast", {608.5f, 900}, "right"},
                                           DragCase{"LeftPast", {391, 900}, "left"},
                                           DragCase{"UpJustShort", {500, 1015}, ""},
                                           DragCase{"UpPast", {500, 1015.5f}, "up"},
                                           DragCase{"DownPast", {500, 784}, "down"},
                                           DragCase{"DiagonalTieIsVertical", {650, 1050}, "up"},
                                           DragCase{
                                               "MostlySidewaysIsSideways", {651, 1050}, "right"}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(PageTouchTest, OnePressMakesOneSwipe) {
    page->InputButtonDown({500, 900});
    page->InputButtonStay({700, 900});
    ASSERT_EQ(page->oldSwipe, "right");
    EXPECT_FALSE(page->firstSwipe);
    page->InputButtonStay({500, 1200});  // a turn upwards in the same press
    EXPECT_EQ(page->oldSwipe, "right");
    page->InputButtonUp();
    EXPECT_EQ(page->oldSwipe, "");
    // The next press may swipe again.
    EXPECT_EQ(Drag({500, 900}, {500, 600}), "down");
}

TEST_F(PageTouchTest, ADoubleTapNeedsTheSecondPressNearAndSoon) {
    page->InputButtonDown({500, 900});
    page->InputButtonUp();
    EXPECT_EQ(page->oldTap, Vector2(500, 900));
    // 22.5 pixels on this screen: 22 is near enough, and the pair is used up.
    page->InputButtonDown({522, 900});
    page->InputButtonUp();
    EXPECT_EQ(page->oldTap, kNoTap);

    page->InputButtonDown({500, 900});
    page->InputButtonDown({523, 900});  // too far: a new first tap there
    EXPECT_EQ(page->oldTap, Vector2(523, 900));

    Frames(20);  // a third of a second: the first tap has expired
    EXPECT_EQ(page->oldTap, kNoTap);
}

TEST_F(PageTouchTest, APressDuringAPauseIsCancelled) {
    page->InputButtonDown({500, 900});
    ASSERT_TRUE(page->firstSwipe);
    engine::Time::SetTimeScale(0);
    Frames(1);
    engine::Time::SetTimeScale(1);
    EXPECT_FALSE(page->firstSwipe);
    page->InputButtonStay({800, 900});
    EXPECT_EQ(page->oldSwipe, "");
}

TEST(PageTouchSpace, WindowPointsTurnYUpOnce) {
    EXPECT_EQ(PageMainGame::ToTouchSpace({100, 0}, 1920), Vector2(100, 1920));
    EXPECT_EQ(PageMainGame::ToTouchSpace({100, 1920}, 1920), Vector2(100, 0));
    // A finger moving up the screen (window y shrinking) swipes up.
    const Vector2 from = PageMainGame::ToTouchSpace({540, 1500}, 1920);
    const Vector2 to = PageMainGame::ToTouchSpace({540, 1200}, 1920);
    EXPECT_GT(to.y, from.y);
}

}  // namespace
