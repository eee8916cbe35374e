#include <SDL.h>
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "content/scenes/Scenes.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/platform/Device.h"
#include "engine/platform/Input.h"
#include "engine/platform/Prefs.h"
#include "engine/platform/Screen.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiSystem.h"
#include "game/Game.h"
#include "game/run/hero/HeroController.h"
#include "game/run/track/TrackWiring.h"
#include "game/state/Modules.h"
#include "game/ui/PageBackHome.h"
#include "game/ui/PageMainGame.h"
#include "game/ui/UiPlaceholder.h"
#include "support/MainScene.h"

namespace {

using engine::PointerInput;
using game::Modules;
using game::StatusGame;

// The program's own main scene without the built-in player: only what a player does moves it.
class MainPageTest : public MainScene {
protected:
    game::PageMainGame* Page() {
        engine::GameObject* camera = scene.Find("MainCamera");
        return camera ? camera->GetComponent<game::PageMainGame>() : nullptr;
    }
    void Tap(engine::Vector2 at) {
        auto& ui = scene.Service<engine::UiSystem>();
        ui.InjectPointer({0, at, PointerInput::Phase::down});
        Frames(1);
        ui.InjectPointer({0, at, PointerInput::Phase::up});
        Frames(1);
    }
    // Frames until the run is on, at most `seconds`.
    bool PlayWithin(double seconds) {
        for (int i = 0; i < seconds * 60 && Modules::statusGame != StatusGame::play; ++i)
            Frames(1);
        return Modules::statusGame == StatusGame::play;
    }

};

TEST_F(MainPageTest, TheResetLeavesAFinishedMenu) {
    game::PageMainGame* page = Page();
    ASSERT_TRUE(page);
    EXPECT_EQ(Modules::statusGame, StatusGame::menu);
    ASSERT_TRUE(page->containUIMenu && page->containUIPlay);
    EXPECT_TRUE(page->containUIMenu->activeInHierarchy());
    EXPECT_FALSE(page->containUIPlay->activeSelf());
    // The hero stands on its board under the page, the chaser beside it.
    ASSERT_TRUE(Modules::mainCharacter);
    EXPECT_EQ(Modules::mainCharacter->transform().parent(), &page->containMainGame->transform());
    EXPECT_TRUE(Modules::GetChildObject(Modules::mainCharacter.get(), "Skis"));
    ASSERT_TRUE(page->createEnemyLeft);
    EXPECT_EQ(page->createEnemyLeft->transform().parent(), &page->containMainGame->transform());
    // Every dialog exists and is hidden, named after its component.
    for (const auto* box : {&page->mesSetting, &page->mesPauseGame, &page->rateBox,
                            &page->listLanguageBox, &page->bonusFirstBox}) {
        ASSERT_TRUE(*box);
        EXPECT_FALSE((*box)->activeSelf()) << (*box)->name;
    }
    EXPECT_EQ(page->mesPauseGame->name, "MessagePauseGame");
    EXPECT_TRUE(page->CheckNoMessageShow());
}

TEST_F(MainPageTest, ATapOnThePlayAreaRunsInAndStartsTheRun) {
    game::PageMainGame* page = Page();
    ASSERT_TRUE(page);
    Tap({240, 400});
    EXPECT_FALSE(page->containUIMenu->activeSelf());
    ASSERT_TRUE(PlayWithin(6));
    EXPECT_TRUE(page->containUIPlay->activeInHierarchy());
    // The menu board came off at the start; the hero stands where the run-in took it.
    ASSERT_TRUE(Modules::mainCharacter);
    EXPECT_FALSE(Modules::GetChildObject(Modules::mainCharacter.get(), "Skis"));
    const engine::Vector3 at = Modules::mainCharacter->transform().position();
    EXPECT_NEAR(at.x, page->pointHeroTarget.x, 1e-4);
    EXPECT_NEAR(at.z, page->pointHeroTarget.z, 1e-4);
    // The rival panel fills within about six seconds even with no rival list.
    Frames(8 * 60);
    ASSERT_TRUE(Modules::panelHighScoreNow);
    EXPECT_TRUE(Modules::panelHighScoreNow->activeInHierarchy());
}

TEST_F(MainPageTest, ASecondTapDuringTheRunInDoesNotRestartIt) {
    game::PageMainGame* page = Page();
    Tap({240, 400});
    Frames(50);  // half-way round: the run-in has begun
    ASSERT_EQ(Modules::statusGame, StatusGame::start);
    const float ran = page->runTimeAniStart;
    page->ClickPlayGame(true);
    Frames(1);
    EXPECT_GE(page->runTimeAniStart, ran);
    EXPECT_TRUE(PlayWithin(6));
}

TEST_F(MainPageTest, ResettingFromARunBringsBackTheMenuAndItsCharacters) {
    game::PageMainGame* page = Page();
    Tap({240, 400});
    ASSERT_TRUE(PlayWithin(6));
    engine::GameObject* firstHero = Modules::mainCharacter.get();
    page->ResetGame();
    Frames(1);
    EXPECT_EQ(Modules::statusGame, StatusGame::menu);
    EXPECT_TRUE(page->containUIMenu->activeInHierarchy());
    EXPECT_FALSE(page->containUIPlay->activeSelf());
    ASSERT_TRUE(Modules::mainCharacter);
    EXPECT_NE(Modules::mainCharacter.get(), firstHero);
    EXPECT_TRUE(Modules::GetChildObject(Modules::mainCharacter.get(), "Skis"));
    // And the next tap plays again.
    Tap({240, 400});
    EXPECT_TRUE(PlayWithin(6));
}

TEST_F(MainPageTest, ThePlayTapFlagStartsTheNextRunWithoutATap) {
    Modules::autoTapPlay = true;
    Page()->ResetGame();
    EXPECT_FALSE(Modules::autoTapPlay);
    EXPECT_TRUE(PlayWithin(6));
}

TEST_F(MainPageTest, ButtonsToWhatIsNotBuiltOpenNothing) {
    game::PageMainGame* page = Page();
    page->ButtonMissionsClick();
    page->ButtonRateClick();
    page->ButtonHeroClick();
    Frames(1);
    EXPECT_FALSE(page->missionsBox->activeSelf());
    EXPECT_FALSE(page->rateBox->activeSelf());
    EXPECT_TRUE(page->containMainGame->activeSelf());
    EXPECT_FALSE(page->containHeroConstruct->activeSelf());
    // The settings are built: they open, and the back key is then theirs, not the page's.
    page->ButtonSettingClick();
    Frames(1);
    EXPECT_TRUE(page->mesSetting->activeSelf());
    EXPECT_FALSE(page->CheckNoMessageShow());
}

}  // namespace

namespace {

TEST_F(MainPageTest, ASwipeOnTheTouchSurfaceChangesLane) {
    Tap({240, 400});
    ASSERT_TRUE(PlayWithin(6));
    auto& ui = scene.Service<engine::UiSystem>();
    ui.InjectPointer({0, {240, 400}, PointerInput::Phase::down});
    Frames(1);
    for (float x : {200.0f, 160.0f, 120.0f, 80.0f, 40.0f}) {
        ui.InjectPointer({0, {x, 400}, PointerInput::Phase::move});
        Frames(1);
    }
    ui.InjectPointer({0, {40, 400}, PointerInput::Phase::up});
    Frames(60);
    auto* hero = Modules::mainCharacter->GetComponent<game::HeroController>();
    EXPECT_EQ(hero->laneOld(), -1);
}

}  // namespace

namespace {

// The back key by state of the game, with no dialog open.
TEST_F(MainPageTest, TheBackKeyOpensTheSettingsOnTheMenuOnly) {
    game::PageMainGame* page = Page();
    page->BackKey();
    Frames(1);
    EXPECT_TRUE(page->mesSetting->activeSelf());
    // Over an open dialog the page's back key does nothing more.
    EXPECT_FALSE(page->CheckNoMessageShow());
    page->mesSetting->SetActive(false);

    Tap({240, 400});
    Frames(50);
    ASSERT_EQ(Modules::statusGame, StatusGame::start);
    page->BackKey();  // during the run-in: nothing
    Frames(1);
    EXPECT_FALSE(page->mesSetting->activeSelf());
    EXPECT_FALSE(page->mesPauseGame->activeSelf());

    ASSERT_TRUE(PlayWithin(6));
    page->BackKey();  // in a run it pauses
    Frames(1);
    EXPECT_FALSE(page->mesSetting->activeSelf());
    EXPECT_TRUE(page->mesPauseGame->activeSelf());
    EXPECT_EQ(Modules::statusGame, StatusGame::play);
}

TEST_F(MainPageTest, TheCountersShowTheLoadedTotalsAndPopUpOnlyForChanges) {
    game::PageMainGame* page = Page();
    EXPECT_EQ(page->textTotalSkis->text(), std::to_string(Modules::totalSkis));
    Frames(150);  // past the first counter check: nothing changed, nothing pops up
    EXPECT_EQ(Modules::GetChildObject(page->parentSkis.get(), "TextXPoint"), nullptr);
    Modules::totalSkis += 2;
    page->EffectAddSkisKeys();
    engine::GameObject* popup = Modules::GetChildObject(page->parentSkis.get(), "TextXPoint");
    ASSERT_TRUE(popup);
    EXPECT_EQ(popup->GetComponent<engine::Text>()->text(), "+2");
    Frames(30);
    EXPECT_EQ(page->textSkis->text(), std::to_string(Modules::totalSkis));
    EXPECT_EQ(Modules::GetChildObject(page->parentSkis.get(), "TextXPoint"), nullptr);
}

}  // namespace

namespace {

SDL_Event Button(Uint32 type, int x, int y) {
    SDL_Event e{};
    e.type = type;
    e.button.button = SDL_BUTTON_LEFT;
    e.button.x = x;
    e.button.y = y;
    return e;
}

// A click as the platform reports it, not injected into the UI: the page's own scene must carry
// what hands the platform's pointers to its controls.
TEST_F(MainPageTest, AClickFromThePlatformReachesThePlayArea) {
    engine::Input::Reset();
    engine::Input::BeginFrame();
    engine::Input::HandleEvent(Button(SDL_MOUSEBUTTONDOWN, 240, 400));
    Frames(1);
    engine::Input::BeginFrame();
    engine::Input::HandleEvent(Button(SDL_MOUSEBUTTONUP, 240, 400));
    Frames(1);
    engine::Input::BeginFrame();
    EXPECT_TRUE(PlayWithin(6));
}

}  // namespace

namespace {

// The result pages are still to come: the end of a run stays on its page until the player
// goes home from it, never stranded there.
TEST_F(MainPageTest, TheEndOfARunWaitsOnItsResultPageUntilThePlayerGoesHome) {
    game::PageMainGame* page = Page();
    Tap({240, 400});
    ASSERT_TRUE(PlayWithin(6));
    Modules::statusGame = StatusGame::over;
    Modules::HandleGameOver();
    Frames(70);
    EXPECT_TRUE(Modules::showScorePlay);
    EXPECT_FALSE(page->containMainGame->activeSelf());
    EXPECT_TRUE(page->containAchievement->activeSelf() || page->containHighScore->activeSelf());
    engine::GameObject* shown =
        page->containAchievement->activeSelf() ? page->containAchievement.get()
                                               : page->containHighScore.get();
    auto* home = Modules::GetChildObject(shown, "MainCamera")->GetComponent<game::PageBackHome>();
    ASSERT_TRUE(home);
    home->ButtonHomeClick();
    Frames(1);
    EXPECT_EQ(Modules::statusGame, StatusGame::menu);
    EXPECT_TRUE(page->containUIMenu->activeInHierarchy());
    EXPECT_FALSE(shown->activeSelf());
    Tap({240, 400});
    EXPECT_TRUE(PlayWithin(6));
}

}  // namespace
