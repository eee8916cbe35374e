/*
 * Plays the main scene from outside, through injected pointers, platform mouse events and direct
 * calls on the page, and checks what the menu, the run, the dialogs and the result page show. The
 * usual path is a tap at (240, 400), which takes the status from menu through start to play, with
 * frames stepped until play is reached; then the test acts and looks again. The status, the hero
 * and the totals are shared through Modules, so they change under a test as the scene steps. A
 * reset of the page replaces the hero, so it has to be fetched again from Modules afterwards.
 */
#include <SDL.h>
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "content/scenes/Scenes.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/platform/Device.h"
#include "engine/platform/Input.h"
#include "engine/platform/Prefs.h"
#include "engine/platform/Screen.h"
#include "engine/render/MeshRenderer.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiSystem.h"
#include "game/Game.h"
#include "game/run/hero/HeroController.h"
#include "game/run/hero/ItemInformation.h"
#include "game/run/track/TerrainController.h"
#include "game/run/track/TrackWiring.h"
#include "game/state/Modules.h"
#include "game/online/PageAchievement.h"
#include "game/online/social/MessageInviteFB.h"
#include "game/ui/languages/AllLanguages.h"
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
    // Looks the page up through the camera object that carries it, and gives null when there is no
    // such object.
    game::PageMainGame* Page() {
        engine::GameObject* camera = scene.Find("MainCamera");
        return camera ? camera->GetComponent<game::PageMainGame>() : nullptr;
    }
    // Press and release go in separate frames, so the UI handles each phase in a step of its own.
    // A tap therefore costs two frames, which count towards any timing that follows.
    void Tap(engine::Vector2 at) {
        auto& ui = scene.Service<engine::UiSystem>();
        ui.InjectPointer({0, at, PointerInput::Phase::down});
        Frames(1);
        ui.InjectPointer({0, at, PointerInput::Phase::up});
        Frames(1);
    }
    // Frames until the run is on, at most `seconds`.
    bool PlayWithin(double seconds) {
        // The status is tested before each frame, so a run that is already on costs no frame. With
        // 6 seconds the loop steps at most 6 * 60 = 360 frames.
        for (int i = 0; i < seconds * 60 && Modules::statusGame != StatusGame::play; ++i)
            Frames(1);
        // Read once more after the loop, so a run that starts on the very last frame still counts.
        return Modules::statusGame == StatusGame::play;
    }

    // Every pickup on the shown track: how far ahead of the hero it is and whether it is drawn.
    struct Pickup {
        // Signed distance along z: positive is in front of the hero, negative behind it.
        float ahead;
        bool drawn;
    };
    // Needs the camera with its track and a living hero, as both are used directly. The result is
    // a snapshot: the distances are stale after the next frame of a run.
    std::vector<Pickup> Pickups() {
        std::vector<Pickup> out;
        auto* track = scene.Find("MainCamera")->GetComponent<game::TerrainController>();
        const float heroZ = Modules::mainCharacter->transform().position().z;
        for (const auto& segment : track->listShowTerrain) {
            for (auto* item : segment->GetComponentsInChildren<game::ItemInformation>(true)) {
                bool drawn = false;
                const auto meshes =
                    item->gameObject().GetComponentsInChildren<engine::MeshRenderer>(true);
                // Mission and letter spots carry a model only while there is one to collect.
                const bool offerSpot = item->typeItem == game::TypeItems::missions ||
                                       item->typeItem == game::TypeItems::challenge;
                // Only the two offer kinds may be without a model. Any other pickup with no mesh
                // stays in the list as not drawn, so the check that a run draws every pickup fails
                // on it.
                if (offerSpot && meshes.empty())
                    continue;
                // One enabled mesh is enough to count the pickup as drawn, since a model can be
                // made of several.
                for (auto* mesh : meshes)
                    drawn = drawn || mesh->enabled();
                out.push_back({item->transform().position().z - heroZ, drawn});
            }
        }
        return out;
    }
    // How far in front of the hero the camera stands.
    float CameraAhead() {
        // Positive while the camera stands on the far side of the hero and looks back at it, as it
        // does on the menu.
        return scene.Find("MainCamera")->transform().position().z -
               Modules::mainCharacter->transform().position().z;
    }
};

// Looks at the scene as the fixture hands it over, with no input at all, so it pins down the state
// the other tests start from.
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
        // The list holds pointers to the page's own references, hence the two steps: the first
        // star gives the reference, the second reaches the dialog.
        ASSERT_TRUE(*box);
        EXPECT_FALSE((*box)->activeSelf()) << (*box)->name;
    }
    EXPECT_EQ(page->mesPauseGame->name, "MessagePauseGame");
    EXPECT_TRUE(page->CheckNoMessageShow());
}

TEST_F(MainPageTest, ATapOnThePlayAreaRunsInAndStartsTheRun) {
    game::PageMainGame* page = Page();
    ASSERT_TRUE(page);
    // The menu has to be hidden by the end of the tap itself, while the run only starts later,
    // after the run-in.
    Tap({240, 400});
    EXPECT_FALSE(page->containUIMenu->activeSelf());
    ASSERT_TRUE(PlayWithin(6));
    EXPECT_TRUE(page->containUIPlay->activeInHierarchy());
    // The menu board came off at the start; the hero stands where the run-in took it.
    ASSERT_TRUE(Modules::mainCharacter);
    EXPECT_FALSE(Modules::GetChildObject(Modules::mainCharacter.get(), "Skis"));
    const engine::Vector3 at = Modules::mainCharacter->transform().position();
    // Only x and z are compared with the target; the height is left out.
    EXPECT_NEAR(at.x, page->pointHeroTarget.x, 1e-4);
    EXPECT_NEAR(at.z, page->pointHeroTarget.z, 1e-4);
    // The rival panel fills within about six seconds even with no rival list.
    Frames(8 * 60);
    ASSERT_TRUE(Modules::panelHighScoreNow);
    EXPECT_TRUE(Modules::panelHighScoreNow->activeInHierarchy());
}

// Checks the same shot twice, before the first run and after a reset, with a run between them in
// which nothing may be left out. This catches pickups that are hidden for the menu and never shown
// again, as well as ones that are not hidden a second time.
TEST_F(MainPageTest, NothingStandsBetweenTheHeroAndTheMenuCameraAndTheRunHasEveryPickup) {
    game::PageMainGame* page = Page();
    ASSERT_TRUE(page && Modules::mainCharacter);
    auto checkMenuShot = [this] {
        const float camera = CameraAhead();
        // A fatal assertion leaves only this lambda, not the test, so the run part below is still
        // played after a failure here.
        ASSERT_GT(camera, 2) << "the menu shot faces the hero";
        int between = 0, beyond = 0;
        for (const Pickup& p : Pickups()) {
            // With the camera 5 ahead, pickups from -1 to 5 are in the shot and must not be drawn,
            // and those past 6 are behind the camera. The strip from 5 to 6 is counted on neither
            // side, so a pickup level with the camera decides nothing.
            if (p.ahead > -1 && p.ahead < camera) {
                ++between;
                EXPECT_FALSE(p.drawn) << p.ahead << " units in front of the hero";
            } else if (p.ahead > camera + 1 && p.drawn) {
                ++beyond;
            }
        }
        // Without these two counts the check would pass on a track with no pickups, or on one
        // where all of them had been switched off.
        EXPECT_GT(between, 0) << "the menu's segment has no pickup in the shot to leave out";
        EXPECT_GT(beyond, 0) << "the pickups behind the camera are still drawn";
    };
    checkMenuShot();
    Tap({240, 400});
    ASSERT_TRUE(PlayWithin(6));
    for (const Pickup& p : Pickups())
        EXPECT_TRUE(p.drawn) << p.ahead << " units in front of the hero";
    // Back on the menu the shot is cleared again.
    page->ResetGame();
    Frames(2);
    checkMenuShot();
}

// Boxes only: that every text fits its box in every language is the language list's test.
TEST_F(MainPageTest, EveryMenuCaptionSitsOnScreenUnderItsButtonAndClearOfTheOthers) {
    game::PageMainGame* page = Page();
    ASSERT_TRUE(page && page->containUIMenu);
    // Boxes overlap only when they share more than half a pixel both ways. Edges that touch, or a
    // strip 0.3 wide left by rounding, do not count.
    auto overlap = [](const engine::UiRect& a, const engine::UiRect& b) {
        const engine::UiRect both = a.Intersect(b);
        return both.width > 0.5f && both.height > 0.5f;
    };
    for (const engine::Vector2 window : {engine::Vector2(480, 800), engine::Vector2(1080, 1920),
                                         engine::Vector2(1920, 1080), engine::Vector2(600, 800)}) {
        // The frame after the change lets the layout follow the new size before any rectangle is
        // read.
        engine::Screen::SetSize(static_cast<int>(window.x), static_cast<int>(window.y));
        Frames(1);
        std::vector<const engine::RectTransform*> buttons;
        for (auto* b : page->containUIMenu->GetComponentsInChildren<engine::Button>()) {
            // The play area is a button too, but it is the surface behind the others, so a caption
            // lying over it is no collision.
            if (b->gameObject().name != "PlayArea")
                buttons.push_back(b->gameObject().GetComponent<engine::RectTransform>());
        }
        struct Captioned {
            engine::Text* caption;
            const engine::RectTransform* button;
        };
        std::vector<Captioned> captions;
        for (auto* t : page->containUIMenu->GetComponentsInChildren<engine::Text>()) {
            if (t->gameObject().name != "Caption")
                continue;
            // Climbs from the caption to the nearest ancestor with a button, which is the one it
            // belongs to. Reaching the root without finding one fails with the caption's text.
            const engine::Transform* up = t->transform().parent();
            while (up && !up->gameObject().GetComponent<engine::Button>())
                up = up->parent();
            ASSERT_TRUE(up) << t->text();
            captions.push_back({t, up->gameObject().GetComponent<engine::RectTransform>()});
        }
        // The count also keeps the loop below from passing on an empty list.
        ASSERT_EQ(captions.size(), 7u) << "three side captions and four along the bottom";
        const std::string size = std::to_string(static_cast<int>(window.x)) + "x" +
                                 std::to_string(static_cast<int>(window.y)) + " ";
        for (const Captioned& c : captions) {
            const engine::UiRect box = c.caption->rectTransform().worldRect();
            const engine::UiRect under = c.button->worldRect();
            const std::string name = size + c.caption->text();
            EXPECT_GE(box.x, 0) << name;
            EXPECT_GE(box.y, 0) << name;
            EXPECT_LE(box.x + box.width, window.x) << name;
            EXPECT_LE(box.y + box.height, window.y) << name;
            EXPECT_NEAR(box.center().x, under.center().x, 1) << name;
            // y grows downwards, so under means a larger y. The 1 allows for rounding: for a
            // button from 700 to 740, a caption starting at 739.2 still passes, as 740.2 >= 740.
            EXPECT_GE(box.y + 1, under.y + under.height) << name << " is not under its button";
            for (const engine::RectTransform* other : buttons) {
                if (other != c.button) {
                    EXPECT_FALSE(overlap(box, other->worldRect()))
                        << name << " overlaps " << other->gameObject().name;
                }
            }
            for (const Captioned& d : captions) {
                // Told apart by pointer and not by text, so two captions with the same words are
                // still checked against each other.
                if (d.caption != c.caption) {
                    EXPECT_FALSE(overlap(box, d.caption->rectTransform().worldRect()))
                        << name << " overlaps " << d.caption->text();
                }
            }
        }
    }
}

// The second press is made by calling the page directly, so it arrives even though the menu that
// takes taps is hidden by then.
TEST_F(MainPageTest, ASecondTapDuringTheRunInDoesNotRestartIt) {
    game::PageMainGame* page = Page();
    Tap({240, 400});
    Frames(50);  // half-way round: the run-in has begun
    ASSERT_EQ(Modules::statusGame, StatusGame::start);
    // The run-in's timer serves as the mark: a restart would set it back, so one frame later it
    // must not be lower.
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
    // Kept only to compare addresses. It must not be dereferenced after the reset, which puts
    // another hero in its place.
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
    // Set before the reset because the reset itself reads the flag and clears it, with no frame
    // between. It therefore holds for one run only.
    Modules::autoTapPlay = true;
    Page()->ResetGame();
    EXPECT_FALSE(Modules::autoTapPlay);
    EXPECT_TRUE(PlayWithin(6));
}

TEST_F(MainPageTest, TheInviteButtonOpensItsDialogWhileCoinsRemainToday) {
    game::PageMainGame* page = Page();
    // This is what can still be earned today: at 0 the button does nothing, and any amount left
    // opens the dialog.
    Modules::coinMaxInvite = 0;
    page->ButtonInviteFacebook();
    Frames(1);
    EXPECT_FALSE(page->inviteFBBox->activeSelf()) << "nothing left to earn: no dialog";
    Modules::coinMaxInvite = 300;
    page->ButtonInviteFacebook();
    Frames(1);
    EXPECT_TRUE(page->inviteFBBox->activeSelf());
    auto* invite = page->inviteFBBox->GetComponent<game::MessageInviteFB>();
    ASSERT_NE(invite, nullptr);
    EXPECT_EQ(invite->textTitle->text(), game::AllLanguages::menuInvite[0]);
    EXPECT_TRUE(page->containMainGame->activeSelf());
    invite->ButtonCloseClick();
    // Half a second for the dialog to close before the next one is opened.
    Frames(30);
    Modules::coinMaxInvite = 5000;
    // The settings are built: they open, and the back key is then theirs, not the page's.
    page->ButtonSettingClick();
    Frames(1);
    EXPECT_TRUE(page->mesSetting->activeSelf());
    EXPECT_FALSE(page->CheckNoMessageShow());
    // The missions dialog is built: it opens.
    page->ButtonMissionsClick();
    Frames(1);
    EXPECT_TRUE(page->missionsBox->activeSelf());
}

}  // namespace

namespace {

// The finger goes down at x = 240 and moves in steps of 40 to x = 40, one step a frame, so the
// swipe arrives as a series of moves and not as a single jump. It is lifted where the last move
// ended.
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
    // One second for the hero to complete the change; lane -1 is the one to the left of the
    // middle.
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
    // Closed by hand, because an open dialog makes the page ignore the back key and would spoil
    // the checks that follow.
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
    // A pause does not change the status, so code that tests only for play cannot tell a paused
    // run from a moving one.
    EXPECT_EQ(Modules::statusGame, StatusGame::play);
}

// The method that shows the pop-up is given no amount: the page works out the +2 by itself, from
// the total it last showed. The pop-up exists as soon as the call returns and is gone half a
// second later.
TEST_F(MainPageTest, TheCountersShowTheLoadedTotalsAndPopUpOnlyForChanges) {
    game::PageMainGame* page = Page();
    EXPECT_EQ(page->textTotalSkis->text(), std::to_string(Modules::totalSkis));
    // At 60 frames a second this is 2.5 seconds.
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

// Makes a left-button event at a window position; press and release differ only in the type
// passed. It is a plain function of this file and has nothing to do with engine::Button.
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
    // Clears input left from before. Each event then gets its own input frame, opened before the
    // event is handed in, so the press and the release are not merged into one.
    engine::Input::Reset();
    engine::Input::BeginFrame();
    engine::Input::HandleEvent(Button(SDL_MOUSEBUTTONDOWN, 240, 400));
    Frames(1);
    engine::Input::BeginFrame();
    engine::Input::HandleEvent(Button(SDL_MOUSEBUTTONUP, 240, 400));
    Frames(1);
    // Opens a fresh input frame, so the release is over before the many steps below.
    engine::Input::BeginFrame();
    EXPECT_TRUE(PlayWithin(6));
}

}  // namespace

namespace {

// The end of a run stays on its result page until the player goes home from it.
TEST_F(MainPageTest, TheEndOfARunWaitsOnItsResultPageUntilThePlayerGoesHome) {
    game::PageMainGame* page = Page();
    Tap({240, 400});
    ASSERT_TRUE(PlayWithin(6));
    // The run is ended by hand, without a crash: the status and the score have to be in place
    // before the game-over handling reads them.
    Modules::statusGame = StatusGame::over;
    Modules::scorePlayer = 0;  // no new best: the leaderboard follows the run
    Modules::HandleGameOver();
    Frames(70);
    EXPECT_FALSE(Modules::showScorePlay) << "the leaderboard has shown the run";
    EXPECT_FALSE(page->containMainGame->activeSelf());
    ASSERT_TRUE(page->containAchievement->activeSelf());
    // Searched inside the result page, because that page has an object of the same name as the
    // main page's camera; a search of the whole scene is how the main page is found.
    auto* board = Modules::GetChildObject(page->containAchievement.get(), "MainCamera")
                      ->GetComponent<game::PageAchievement>();
    ASSERT_TRUE(board);
    board->ButtonGoHomeClick();
    Frames(1);
    EXPECT_EQ(Modules::statusGame, StatusGame::menu);
    EXPECT_TRUE(page->containUIMenu->activeInHierarchy());
    EXPECT_FALSE(page->containAchievement->activeSelf());
    Tap({240, 400});
    EXPECT_TRUE(PlayWithin(6));
}

}  // namespace
