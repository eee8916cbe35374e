/*
 * Plays through what can appear during and after a run: the pause dialog and its countdown, the
 * first-run gift, result pages, banners and the mission panel. Most tests start a run, set the
 * static state in Modules or call its functions to bring about an event, then step frames and read
 * both that state and the visible labels. Frames keep being stepped while the time scale is 0,
 * which is how the tests tell a stopped game from dialogs that still animate. Several tests depend
 * on order: score, coins and status must be in place before the call that ends or leaves the run,
 * since that call banks them.
 */
#include <SDL2/SDL_scancode.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <string>

#include "content/scenes/Scenes.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Scene.h"
#include "engine/anim/Animator.h"
#include "engine/core/Time.h"
#include "engine/platform/Device.h"
#include "engine/platform/Input.h"
#include "engine/platform/Prefs.h"
#include "engine/platform/Screen.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiSystem.h"
#include "game/Game.h"
#include "game/run/track/TrackWiring.h"
#include "game/state/Modules.h"
#include "game/run/track/TerrainController.h"
#include "game/state/Gradient.h"
#include "game/state/SaveLoadData.h"
#include "game/ui/ButtonStatus.h"
#include "game/ui/MessageBonusFirst.h"
#include "game/ui/MessagePauseGame.h"
#include "game/ui/MessageTimeCount.h"
#include "game/online/PageAchievement.h"
#include "game/online/PageHighScore.h"
#include "game/progression/PageLinks.h"
#include "game/ui/EffectUpScore.h"
#include "game/ui/PageMainGame.h"
#include "game/ui/UpdateCountTime.h"
#include "game/ui/languages/AllLanguages.h"
#include "support/MainScene.h"
#include "support/TextFit.h"

namespace {

using engine::GameObject;
using game::Modules;
using game::StatusGame;

// The main scene; a run is started by a tap on the play area.
class RunDialogsTest : public MainScene {
protected:
    // Counts frames at 60 a second, so 0.5 becomes 30. It does not follow the time scale and still
    // ends while the game is paused.
    void Seconds(double seconds) { Frames(static_cast<int>(seconds * 60)); }
    // Escape down for a frame and up again: the desktop's back key.
    void Back() {
        engine::Input::InjectKey(SDL_SCANCODE_ESCAPE, true);
        Frames(1);
        engine::Input::InjectKey(SDL_SCANCODE_ESCAPE, false);
        Frames(1);
    }
    // An unset reference counts as not shown. A box that is active itself but lies under an
    // inactive parent is not shown either.
    bool Shown(const game::PageMainGame::ObjectRef& box) const {
        return box && box->activeInHierarchy();
    }
    // The countdown number on show, or empty when there is none.
    std::string CountShown() const {
        // Looked up by name on every call, because the number object exists only while the
        // countdown runs.
        GameObject* number = Modules::GetChildObject(page->mesCountTime.get(), "EffectCount");
        auto* text = number ? number->GetComponent<engine::Text>() : nullptr;
        return text ? text->text() : "";
    }

};

TEST_F(RunDialogsTest, EscapeInARunPausesAndTheRunWaitsForTheWholeCountdown) {
    StartRun();
    Seconds(1);
    Back();
    ASSERT_TRUE(Shown(page->mesPauseGame));
    EXPECT_EQ(engine::Time::timeScale(), 0);
    // Kept to compare exactly: while time stands still the score must not grow by even a fraction.
    const float frozen = Modules::scorePlayer;
    Seconds(2);
    EXPECT_EQ(Modules::scorePlayer, frozen);

    Back();
    ASSERT_TRUE(Shown(page->mesCountTime));
    EXPECT_EQ(CountShown(), "3");
    // Another press while counting starts no second countdown.
    Back();
    // The readings fall about half a second into each number: 3 at 0.5 s, 2 at 1.5 s, 1 at 2.5 s
    // and nothing at 3.5 s. The few frames spent in Back therefore cannot push a reading across a
    // change.
    Seconds(0.5);
    EXPECT_EQ(CountShown(), "3");
    EXPECT_FALSE(Shown(page->mesPauseGame)) << "the close clip must run while time stands still";
    Seconds(1);
    EXPECT_EQ(CountShown(), "2");
    Seconds(1);
    EXPECT_EQ(CountShown(), "1");
    // Still frozen during the last number; the game may go on only when the whole countdown is
    // over.
    EXPECT_EQ(Modules::scorePlayer, frozen);
    EXPECT_EQ(engine::Time::timeScale(), 0);
    Seconds(1);
    EXPECT_EQ(engine::Time::timeScale(), 1);
    EXPECT_FALSE(Shown(page->mesCountTime));
    EXPECT_EQ(CountShown(), "");
    // The score needs some running time before it can exceed the frozen value.
    Seconds(1);
    EXPECT_GT(Modules::scorePlayer, frozen);
    EXPECT_EQ(Modules::statusGame, StatusGame::play);
}

TEST_F(RunDialogsTest, HomeBanksTheRunAndReturnsToTheMenuWithoutAResultPage) {
    StartRun();
    // The four values are chosen so that each rule shows. The score is kept as a maximum, so 10
    // and 250 give 250, while coins are added, so 100 and 37 give 137.
    Modules::totalScore = 10;
    Modules::totalCoin = 100;
    Modules::scorePlayer = 250;
    Modules::coinPlayer = 37;
    page->ButtonPauseGameClick();
    auto* pause = page->mesPauseGame->GetComponent<game::MessagePauseGame>();
    ASSERT_TRUE(pause);
    pause->ButtonHomeClick();
    // No frame has run since the click, so time, totals, saved values and status must all be
    // settled by the click itself.
    EXPECT_EQ(engine::Time::timeScale(), 1);
    EXPECT_EQ(Modules::totalScore, 250);
    EXPECT_EQ(Modules::totalCoin, 137);
    // The saved copies must match the totals in memory, or the run's gains would be lost at the
    // next launch.
    EXPECT_EQ(game::SaveLoadData::LoadData("SaveScore", true), "250");
    EXPECT_EQ(game::SaveLoadData::LoadData("SaveCoin", true), "137");
    EXPECT_EQ(Modules::statusGame, StatusGame::menu);
    EXPECT_FALSE(Modules::showScorePlay);
    // Gives a delayed result page or a second banking time to appear before they are ruled out.
    Seconds(2);
    EXPECT_FALSE(Shown(page->mesPauseGame));
    EXPECT_TRUE(Shown(page->containUIMenu));
    for (const auto* result : {&page->containHighScore, &page->containAchievement,
                               &page->containOpenBox})
        EXPECT_FALSE(Shown(*result));
    // The coins were banked once: going on in the menu adds nothing more.
    EXPECT_EQ(Modules::totalCoin, 137);
}

TEST_F(RunDialogsTest, ALowerScoreKeepsTheBestScore) {
    StartRun();
    Modules::totalScore = 900;
    Modules::scorePlayer = 250;
    page->ButtonPauseGameClick();
    page->mesPauseGame->GetComponent<game::MessagePauseGame>()->ButtonHomeClick();
    // The run's 250 is below the best of 900, so the best stays as it was.
    EXPECT_EQ(Modules::totalScore, 900);
}

TEST_F(RunDialogsTest, PauseIsIgnoredAfterACrash) {
    StartRun();
    // Setting the status by hand puts the game in the state after a crash without having to steer
    // into an obstacle.
    Modules::statusGame = StatusGame::over;
    page->ButtonPauseGameClick();
    Frames(1);
    EXPECT_FALSE(Shown(page->mesPauseGame));
    // Time must keep running as well: a request that stopped it without showing a dialog would
    // freeze the game with nothing to resume it.
    EXPECT_EQ(engine::Time::timeScale(), 1);
}

TEST_F(RunDialogsTest, ThePauseDialogSpeaksTheLanguageAndOffersNoVideoYet) {
    // Set before the dialog opens, because its labels are expected in this language on the first
    // showing.
    Modules::indexLanguage = 7;
    StartRun();
    page->ButtonPauseGameClick();
    auto* pause = page->mesPauseGame->GetComponent<game::MessagePauseGame>();
    EXPECT_EQ(pause->textGoHome->text(), game::AllLanguages::Text(game::AllLanguages::playGoHome, 7));
    EXPECT_EQ(pause->textSetting->text(),
              game::AllLanguages::Text(game::AllLanguages::playSetting, 7));
    // The share button is still part of the dialog; its ButtonStatus tells whether it can be used.
    auto* share = pause->butShareVideo->GetComponent<game::ButtonStatus>();
    ASSERT_TRUE(share);
    EXPECT_FALSE(share->isEnabled());
}

}  // namespace

namespace {

// Tells whether a board code is in the list of unlocked boards.
bool Owns(const std::string& board) {
    const auto& list = Modules::listSkisUnlock;
    return std::find(list.begin(), list.end(), board) != list.end();
}

TEST_F(RunDialogsTest, TheFirstRunEndingGivesTheBonusOnceAndItsCloseEndsTheRun) {
    // Both the gift flag and the board must be unset at the start, otherwise the changes checked
    // below would prove nothing.
    ASSERT_EQ(Modules::bonusFirst, 0) << "a fresh install";
    ASSERT_FALSE(Owns("002"));
    StartRun();
    Modules::statusGame = StatusGame::over;
    // These 12 coins belong to the run and are not banked yet, which lets the test tell the gift
    // from the end of the run.
    Modules::coinPlayer = 12;
    const int coins = Modules::totalCoin;
    Modules::ShowBonusFirst();
    Frames(30);
    // The gift of 5000 is added while the dialog is still open; the run's 12 coins have to wait
    // for the close.
    EXPECT_EQ(Modules::totalCoin, coins + 5000);
    EXPECT_TRUE(Owns("002"));
    EXPECT_EQ(Modules::bonusFirst, 1);
    // Only the start of the saved record is compared, because the part after the first separator
    // does not matter here.
    EXPECT_EQ(game::SaveLoadData::LoadData("SaveBonusWinFirst", true).substr(0, 2), "1;");
    EXPECT_NE(game::SaveLoadData::LoadData("SaveSkisUnlock", true).find("002"), std::string::npos);
    ASSERT_TRUE(Shown(page->bonusFirstBox));
    // The run is not over yet: no coins banked, no result page.
    EXPECT_FALSE(Modules::showScorePlay);
    EXPECT_TRUE(Shown(page->containMainGame));
    EXPECT_EQ(page->textTitleBonusFirst->text(),
              game::AllLanguages::Text(game::AllLanguages::playBonusTitle, 0));

    Back();  // the back key is the dialog's close button
    EXPECT_FALSE(Shown(page->bonusFirstBox));
    // The run ended: its coins are banked and its leaderboard shows.
    EXPECT_TRUE(Shown(page->containAchievement));
    // Now both amounts are in: the gift from the opening and the run's 12 coins from the close.
    EXPECT_EQ(Modules::totalCoin, coins + 5000 + 12);
    EXPECT_FALSE(Shown(page->containMainGame));
    // A second close (a late press) does not end the run twice.
    page->bonusFirstBox->GetComponent<game::MessageBonusFirst>()->ButtonCloseBox();
    // Ending the run a second time would bank the 12 coins again and give 24 on top of the gift.
    EXPECT_EQ(Modules::totalCoin, coins + 5000 + 12);
}

// The dialogs a run's end opens wait for the player: a run started under one would be ended by
// its close. Left over the menu (as a return to the menu made while one was open left it), they
// hold every way a run starts.
TEST_F(RunDialogsTest, NoRunStartsUnderADialogOfTheLastRunsEnd) {
    using Start = std::function<void()>;
    // Each entry is one way to start a run. They are tried under every dialog in the second table,
    // which makes twelve combinations.
    const std::pair<const char*, Start> starts[] = {
        {"the tap flag of a page's Play",
         [&] {
             Modules::autoTapPlay = true;
             page->CheckTapNow();
         }},
        {"a result page's Play", [] { game::PageLinks::playRun(); }},
        {"the Return key",
         [&] {
             engine::Input::InjectKey(SDL_SCANCODE_RETURN, true);
             Frames(1);
             engine::Input::InjectKey(SDL_SCANCODE_RETURN, false);
         }},
        {"a tap on the play area",
         [&] {
             auto& ui = scene.Service<engine::UiSystem>();
             ui.InjectPointer({0, {240, 400}, engine::PointerInput::Phase::down});
             Frames(1);
             ui.InjectPointer({0, {240, 400}, engine::PointerInput::Phase::up});
         }},
    };
    const std::pair<const char*, game::PageMainGame::ObjectRef*> dialogs[] = {
        {"save-me", &page->mesSaveMeBox},
        {"not enough keys", &page->mesNotEnoughKey},
        {"first-run gift", &page->bonusFirstBox},
    };
    // A finished run with its gift shown is the state in which these dialogs appear. The gift is
    // then hidden directly instead of through its close button, because that button would end the
    // run and open the result page.
    StartRun();
    Modules::statusGame = StatusGame::over;
    Modules::ShowBonusFirst();
    Frames(30);
    page->bonusFirstBox->SetActive(false);
    page->ResetGame();
    Frames(30);
    // Fatal, because each check below assumes that the game was in the menu before the attempt.
    ASSERT_EQ(Modules::statusGame, StatusGame::menu);
    for (const auto& [dialog, box] : dialogs) {
        for (const auto& [how, start] : starts) {
            (*box)->SetActive(true);
            start();
            // Two seconds are enough for a start that is only noted now and carried out in a later
            // frame to show up.
            Frames(120);
            EXPECT_EQ(Modules::statusGame, StatusGame::menu) << how << " under " << dialog;
            // The dialog must survive the attempt too; a start that was refused but closed the
            // dialog would still take the choice from the player.
            EXPECT_TRUE(Shown(*box)) << how << " under " << dialog;
            (*box)->SetActive(false);
            // Returns to the menu between attempts, so one that did start a run cannot spoil the
            // next combination.
            page->ResetGame();
            Frames(2);
        }
    }
    // With the dialog closed, the menu starts a run again.
    ASSERT_NO_FATAL_FAILURE(StartRunByTap());
}

TEST_F(RunDialogsTest, TheRewardBoardIsNotAddedTwice) {
    // The reward board "002" is already owned here, so giving it again must leave one entry, not
    // two.
    Modules::listSkisUnlock = {"001", "002"};
    Modules::ShowBonusFirst();
    EXPECT_EQ(std::count(Modules::listSkisUnlock.begin(), Modules::listSkisUnlock.end(), "002"),
              1);
}

TEST_F(RunDialogsTest, TheBackKeyLeadsFromTheNewBestPageToTheLeaderboardAndThenHome) {
    StartRun();
    Modules::statusGame = StatusGame::over;
    // Ten above the best score makes this a new record, which is what brings up the high score
    // page before the leaderboard.
    Modules::scorePlayer = Modules::totalScore + 10;
    Modules::coinPlayer = 23;
    // Adding 0.5 before the cut to an integer rounds to the nearest whole number, so 99.6 becomes
    // 100. Both pages are expected to show the rounded score.
    const int score = static_cast<int>(Modules::scorePlayer + 0.5f);
    // Status, score and coins are set first because this call works from them.
    Modules::HandleGameOver();
    Frames(30);
    ASSERT_TRUE(Shown(page->containHighScore));
    // The page's component sits on the container's child "MainCamera", not on the container
    // itself.
    auto* best = Modules::GetChildObject(page->containHighScore.get(), "MainCamera")
                     ->GetComponent<game::PageHighScore>();
    EXPECT_EQ(best->textHighScore->myText->text(), std::to_string(score));
    Back();  // as a tap: on to the leaderboard, which shows what the run made
    Frames(30);
    EXPECT_FALSE(Shown(page->containHighScore));
    ASSERT_TRUE(Shown(page->containAchievement));
    auto* board = Modules::GetChildObject(page->containAchievement.get(), "MainCamera")
                      ->GetComponent<game::PageAchievement>();
    EXPECT_EQ(board->textHighScore->myText->text(), std::to_string(score));
    // The run's own coins are shown here, not the new total.
    EXPECT_EQ(board->textHighCoin->myText->text(), "23");
    Back();
    EXPECT_EQ(Modules::statusGame, StatusGame::menu);
    EXPECT_FALSE(Shown(page->containAchievement));
    EXPECT_TRUE(Shown(page->containUIMenu));
    EXPECT_FALSE(Shown(page->mesSetting)) << "the page's back key does not reach the menu";
    Back();  // the menu's own back key opens the settings again
    EXPECT_TRUE(Shown(page->mesSetting));
}

}  // namespace

namespace {

// Returns one line of a banner by its position under "Texts", or null when the banner has no such
// child. The index must be that of an existing line: 0 is the top line, 1 the one below, and the
// race banner has its bonus at 2.
engine::Text* BannerLine(const engine::Ref<GameObject>& banner, std::size_t index) {
    GameObject* texts = Modules::GetChildObject(banner.get(), "Texts");
    return texts ? texts->transform().children()[index]->gameObject().GetComponent<engine::Text>()
                 : nullptr;
}

// Needs a line that carries a Gradient, since the colour is read straight from it.
engine::Color EndColorOf(engine::Text* line) {
    return line->gameObject().GetComponent<game::Gradient>()->EndColor;
}

// What a second banner request does while the first still shows.
TEST_F(RunDialogsTest, AWinOrLoseBannerIsNotReplacedByTheBonusRoadButABonusRoadOneIs) {
    using game::AllLanguages;
    // The types are 0 for a win, 1 for a loss and 2 for a bonus road. The last member is the top
    // line expected after both requests.
    struct Case {
        int first, second;
        const std::vector<std::string>* upperShown;
    };
    // A win or a loss replaces whatever is showing, so 0 then 1 ends as a loss. A bonus road gives
    // way to a win or loss already on show, so 0 then 2 stays a win.
    const Case cases[] = {
        {0, 2, &AllLanguages::playWinTop},  {1, 2, &AllLanguages::playLoseTop},
        {2, 0, &AllLanguages::playWinTop},  {2, 1, &AllLanguages::playLoseTop},
        {2, 2, &AllLanguages::playBonus},   {0, 1, &AllLanguages::playLoseTop},
    };
    StartRun();
    for (const Case& c : cases) {
        // Hidden first, so that the first request of a case is not held back by the banner of the
        // case before.
        Modules::panelTextEffectBonus->SetActive(false);
        Modules::ShowMessageBonusRoad(c.first);
        // Short enough that the first banner is still on screen when the second request comes.
        Frames(10);
        Modules::ShowMessageBonusRoad(c.second);
        EXPECT_EQ(BannerLine(Modules::panelTextEffectBonus, 0)->text(),
                  AllLanguages::Text(*c.upperShown, 0))
            << c.first << " then " << c.second;
    }
}

TEST_F(RunDialogsTest, TheBonusRoadBannerIsOrangeZoomsAndEndsItself) {
    StartRun();
    // The track asks for it when a bonus road begins.
    ASSERT_TRUE(game::TerrainController::hooks.showMessageBonusRoad);
    // Called through the track's hook and not directly, so the test also covers the connection
    // between the track and the banner.
    game::TerrainController::hooks.showMessageBonusRoad(2);
    GameObject* banner = Modules::panelTextEffectBonus.get();
    ASSERT_TRUE(banner->activeSelf());
    // Both lines must have the same orange: full red with green at 0.59.
    for (std::size_t line : {0u, 1u}) {
        const engine::Color c = EndColorOf(BannerLine(Modules::panelTextEffectBonus, line));
        EXPECT_FLOAT_EQ(c.g, 0.59f);
        EXPECT_FLOAT_EQ(c.r, 1);
    }
    EXPECT_EQ(BannerLine(Modules::panelTextEffectBonus, 1)->text(),
              game::AllLanguages::Text(game::AllLanguages::playRoad, 0));
    Frames(5);
    EXPECT_TRUE(banner->GetComponent<engine::Animator>()->IsInState(0, "TextEffectBonusRoadRun"));
    // After five frames the zoom is still near its beginning, so the scale has to be clearly below
    // full size.
    EXPECT_LT(banner->transform().localScale().x, 0.9f) << "it zooms in from small";
    // Nothing closes the banner here; it has to hide itself when its animation is over.
    Seconds(3);
    EXPECT_FALSE(banner->activeSelf());
}

TEST_F(RunDialogsTest, TheRaceBannerBanksABonusOnlyWithATitle) {
    struct Case {
        int type;
        std::string title;
        int bonus;
        bool bonusShown;
    };
    // A bonus counts only with a title and an amount above zero, for a win and a loss alike.
    // "Streak" with 50 adds 50, while an amount of 0, an empty title or an amount of -3 adds
    // nothing.
    const Case cases[] = {
        {0, "Streak", 50, true}, {1, "Streak", 0, false}, {0, "", 50, false}, {1, "x", -3, false}};
    for (const Case& c : cases) {
        // Read anew for each case, because the first one changes the total.
        const int coins = Modules::totalCoin;
        Modules::ShowMessageWinLose(c.type, c.title, c.bonus);
        EXPECT_EQ(Modules::totalCoin, coins + (c.bonusShown ? c.bonus : 0)) << c.title << c.bonus;
        EXPECT_EQ(BannerLine(Modules::panelTextEffectWinLose, 1)->gameObject().activeSelf(),
                  c.bonusShown);
        EXPECT_EQ(BannerLine(Modules::panelTextEffectWinLose, 0)->text(),
                  game::AllLanguages::Text(c.type == 0 ? game::AllLanguages::playYouWin
                                                       : game::AllLanguages::playYouLose,
                                           0));
    }
    // The text still comes from the first case: the later ones gave no bonus and left this line as
    // it was.
    EXPECT_EQ(BannerLine(Modules::panelTextEffectWinLose, 2)->text(), "+50 coins");
    // Any other type keeps what the title showed.
    Modules::ShowMessageWinLose(5, "", 0);
    // The last case was a loss, so after type 5 the top line must still say so.
    EXPECT_EQ(BannerLine(Modules::panelTextEffectWinLose, 0)->text(),
              game::AllLanguages::Text(game::AllLanguages::playYouLose, 0));
    EXPECT_FLOAT_EQ(EndColorOf(BannerLine(Modules::panelTextEffectWinLose, 0)).r, 1);
}

}  // namespace

namespace {

// Every label of the run's dialogs and banners fits its box in every language.
TEST_F(RunDialogsTest, TheRunDialogsAndBannersFitInEveryLanguage) {
    using game::AllLanguages;
    StartRun();
    auto* pause = page->mesPauseGame->GetComponent<game::MessagePauseGame>();
    auto* count = page->mesCountTime->GetComponent<game::MessageTimeCount>();
    for (int language = 0; language < AllLanguages::Count(); ++language) {
        Modules::indexLanguage = language;
        for (const auto* box : {&page->mesPauseGame, &page->mesCountTime, &page->bonusFirstBox})
            (*box)->SetActive(true);
        // The dialogs were switched on directly instead of being opened by their buttons, so their
        // labels have to be refreshed by hand for the new language.
        pause->UpdateLanguages();
        // The countdown is started without leaving the pause dialog, so it must be given the
        // number effect before StartCount uses it.
        count->effectTimeShow = pause->effectCount;
        count->StartCount();
        page->ChangeAllLanguage();
        for (int type : {0, 1, 2}) {
            // The banner must be hidden before each type. After the loss of type 1, a bonus road
            // request would be ignored and its text never measured.
            Modules::panelTextEffectBonus->SetActive(false);
            Modules::ShowMessageBonusRoad(type);
            // Type 2 is no race result and keeps the title of type 1, so the race banner is
            // measured with the loss text twice.
            Modules::ShowMessageWinLose(type, "Streak", 10);
            Frames(1);
            for (const auto* shown : {&page->mesPauseGame, &page->mesCountTime,
                                      &page->bonusFirstBox, &page->panelTextEffectBonus,
                                      &page->panelTextEffectWinLose}) {
                for (engine::Text* text : (*shown)->GetComponentsInChildren<engine::Text>()) {
                    EXPECT_EQ(Overflow(*text), "")
                        << AllLanguages::listLangShort[language] << " " << text->gameObject().name
                        << ": " << text->text();
                }
            }
        }
        for (const auto* box : {&page->mesPauseGame, &page->mesCountTime, &page->bonusFirstBox})
            (*box)->SetActive(false);
        // Runs at most once, since the step sets the pointer to null. It removes the number left
        // by StartCount, so that the next language does not begin with an old one.
        for (GameObject* number = Modules::GetChildObject(page->mesCountTime.get(), "EffectCount");
             number; number = nullptr)
            scene.Destroy(number);
        // Lets the removal take effect before the next countdown creates its own number.
        Frames(1);
    }
}

}  // namespace

// The mission count stays shown for the whole run; in an online race the opponent's picture and,
// in other runs, the rival's panel must not cover it.
TEST_F(RunDialogsTest, TheMissionPanelIsClearOfTheOpponentViewAndTheRivalPanel) {
    StartRun();
    // All three panels are forced on together, so one layout covers both kinds of run.
    for (auto* panel : {page->panelMissions.get(), page->panelViewEnemy.get(),
                        page->panelHighScoreNow.get()})
        panel->SetActive(true);
    Frames(1);
    auto rect = [](GameObject* o) { return o->GetComponent<engine::RectTransform>()->worldRect(); };
    const engine::UiRect missions = rect(page->panelMissions.get());
    // An empty rectangle overlaps nothing, so a panel without a size would pass the check below
    // without proving anything.
    ASSERT_GT(missions.width, 0);
    for (GameObject* other : {page->panelViewEnemy.get(), page->panelHighScoreNow.get()}) {
        const engine::UiRect overlap = missions.Intersect(rect(other));
        // The panels are clear of each other if the overlap has no extent in at least one
        // direction. Panels that only share an edge, such as 0 to 100 beside 100 to 200, give a
        // width of 0 and pass.
        EXPECT_TRUE(overlap.width <= 0 || overlap.height <= 0)
            << other->name << " covers " << overlap.width << " x " << overlap.height << " px";
    }
}
