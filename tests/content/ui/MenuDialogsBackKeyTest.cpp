/*
 * Opens the menu's dialogs by injected taps at screen positions and closes them with the back key,
 * checking that one press closes only the topmost dialog and does not also reach the menu. The tap
 * positions are fixed coordinates, so moving a button in the layout means changing them here too.
 * Both helpers step frames after the input, because opening and closing are animated.
 */
#include <SDL2/SDL_scancode.h>
#include <gtest/gtest.h>

#include "engine/core/Time.h"
#include "engine/platform/Input.h"
#include "engine/ui/UiSystem.h"
#include "game/ui/PageMainGame.h"
#include "support/MainScene.h"

namespace {

using Box = game::PageMainGame::ObjectRef;

// The menu's dialogs on the program's own scene, opened by a tap on their buttons.
class MenuDialogsBackKeyTest : public MainScene {
protected:
    // Down and up are sent on either side of one frame, so the UI sees a press and then a release
    // at the same point. The 30 frames after it let the dialog open.
    void Tap(float x, float y) {
        auto& ui = scene.Service<engine::UiSystem>();
        ui.InjectPointer({0, {x, y}, engine::PointerInput::Phase::down});
        Frames(1);
        ui.InjectPointer({0, {x, y}, engine::PointerInput::Phase::up});
        Frames(30);
    }
    void Back() {
        engine::Input::InjectKey(SDL_SCANCODE_ESCAPE, true);
        Frames(1);
        engine::Input::InjectKey(SDL_SCANCODE_ESCAPE, false);
        Frames(60);
    }
    static bool Shown(const Box& box) { return box && box->activeInHierarchy(); }
};

TEST_F(MenuDialogsBackKeyTest, TheBackKeyClosesEachMenuDialogAndOpensNothingElse) {
    struct Case {
        const char* name;
        float x, y;
        // A pointer to member lets one table name a different dialog of the page for each case;
        // page->*c.box reads it.
        Box game::PageMainGame::*box;
    };
    const Case cases[] = {
        {"free hoverboard", 190, 38, &game::PageMainGame::getSkisBox},
        {"free key", 434, 38, &game::PageMainGame::getKeysBox},
        {"missions", 418, 230, &game::PageMainGame::missionsBox},
        {"challenge", 418, 330, &game::PageMainGame::challengeBox},
        {"invite", 418, 430, &game::PageMainGame::inviteFBBox},
        {"online race", 405, 700, &game::PageMainGame::findOpponentsBox},
    };
    for (const Case& c : cases) {
        Tap(c.x, c.y);
        // Fatal, because a missed tap would otherwise make the closing checks pass with no dialog
        // ever shown.
        ASSERT_TRUE(Shown(page->*c.box)) << c.name;
        Back();
        EXPECT_FALSE(Shown(page->*c.box)) << c.name;
        EXPECT_FALSE(Shown(page->mesSetting)) << "the back key closing " << c.name
                                              << " also reached the menu";
        // Also catches any other message left open, which would take the next case's back press.
        EXPECT_TRUE(page->CheckNoMessageShow()) << c.name;
    }
    // With nothing open the back key is the menu's again: it opens the settings.
    Back();
    EXPECT_TRUE(Shown(page->mesSetting));
}

TEST_F(MenuDialogsBackKeyTest, OnlyTheDialogOnTopClosesOnABackPress) {
    Tap(418, 430);  // the invite dialog
    ASSERT_TRUE(Shown(page->inviteFBBox));
    page->ButtonRateClick();  // the rate offer comes up over it
    Frames(30);
    ASSERT_TRUE(Shown(page->rateBox));
    Back();
    // After the first press only the upper dialog is gone; the second press then reaches the one
    // below.
    EXPECT_FALSE(Shown(page->rateBox));
    EXPECT_TRUE(Shown(page->inviteFBBox));
    Back();
    EXPECT_FALSE(Shown(page->inviteFBBox));
}

TEST_F(MenuDialogsBackKeyTest, WhileTimeStandsStillTheBackKeyLeavesTheDialogOpen) {
    Tap(418, 230);
    ASSERT_TRUE(Shown(page->missionsBox));
    engine::Time::SetTimeScale(0);  // as under a full-screen advert, which takes the key
    Back();
    // The time scale is static, so it goes back to 1 before the test ends, or later tests would
    // run with time stopped.
    engine::Time::SetTimeScale(1);
    EXPECT_TRUE(Shown(page->missionsBox));
}

}  // namespace
