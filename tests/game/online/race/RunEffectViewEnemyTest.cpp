/*
 * Drives the opponent panel's result effect inside the full main scene and checks what a finished
 * race changes. StartView with the outcome sets the banner and the win or loss counters at once;
 * stepping frames past timeEffect then opens the result box, swaps in the hero's pose and pays the
 * coins. Modules is shared state that outlives a test, so the fixture zeroes the counters first.
 * ResetView has to come before a further StartView, because a result already shown makes the next
 * call change nothing.
 */
#include <gtest/gtest.h>

#include "engine/ui/Text.h"
#include "game/online/MessageResultOnline.h"
#include "game/online/RaceStats.h"
#include "game/online/ResultHero.h"
#include "game/state/CatalogueEntry.h"
#include "game/online/RunEffectViewEnemy.h"
#include "game/state/SaveLoadData.h"
#include "support/MainScene.h"

namespace {

using game::Modules;
using game::RunEffectViewEnemy;
using game::SaveLoadData;

// The opponent panel of the program's own scene, its race already under way.
class OpponentPanel : public MainScene {
protected:
    // The base SetUp has to run first, since panelViewEnemy is used right after it. The counters
    // start at zero so that an expected total such as 16000 coins is exactly what one race paid.
    void SetUp() override {
        MainScene::SetUp();
        Modules::winNow = Modules::loseNow = 0;
        Modules::bonusWin = Modules::totalWin = 0;
        Modules::totalCoin = 0;
        Modules::startViewOnline = true;
        Modules::panelViewEnemy->SetActive(true);
        effect = Modules::panelViewEnemy->GetComponent<RunEffectViewEnemy>();
        ASSERT_TRUE(effect);
        effect->ResetView();
    }
    void TearDown() override {
        Modules::startViewOnline = false;
        MainScene::TearDown();
    }
    // After a failed lookup the test is marked failed, and the first catalogue entry keeps the
    // returned reference bound to a real object.
    const game::HeroEntry& Chosen() const {
        const game::HeroEntry* entry = game::ResultHero::Chosen();
        EXPECT_TRUE(entry) << Modules::codeHeroUse;
        return entry ? *entry : Modules::listHeroUse.front();
    }
    std::string Saved() const { return SaveLoadData::LoadData("SaveBonusWinFirst", true); }

    RunEffectViewEnemy* effect = nullptr;
};

TEST_F(OpponentPanel, TheThirtiethWinPaysTheWholeTopTierOnceAndASecondResultChangesNothing) {
    // With 29 wins stored and no tier paid yet, this win is the 30th and lifts bonusWin from 0 to
    // 3 in one step.
    Modules::totalWin = 29;
    effect->StartView(true);
    EXPECT_EQ(effect->textMessage->text(), "YOU\nWIN");
    EXPECT_EQ(effect->bonusCoins, 16000);
    EXPECT_NE(effect->stringTitle.find("30"), std::string::npos) << effect->stringTitle;
    EXPECT_EQ(Modules::totalWin, 30);
    EXPECT_EQ(Modules::bonusWin, 3);
    EXPECT_EQ(Saved(), std::to_string(Modules::bonusFirst) + ";3;30");
    effect->StartView(false);  // the own room's exit right after the opponent left
    EXPECT_EQ(Modules::loseNow, 0);
    EXPECT_EQ(Modules::winNow, 1);
    EXPECT_EQ(effect->textMessage->text(), "YOU\nWIN");

    // timeEffect counts seconds at 60 frames each, so 2 seconds would give 125 frames; the 5 extra
    // cover the truncation and let the end of the effect run.
    Frames(int(effect->timeEffect * 60) + 5);
    EXPECT_TRUE(Modules::resultOnlineBox->activeSelf());
    EXPECT_FALSE(Modules::startViewOnline);
    EXPECT_EQ(Modules::totalCoin, 16000) << "the banner pays the streak coins";
    ASSERT_TRUE(effect->modelResultOnline) << "the win pose stands in";
    EXPECT_EQ(effect->modelResultOnline->name, Chosen().modelIdelWin.name);
    EXPECT_TRUE(effect->modelResultOnline->activeInHierarchy());
    EXPECT_FALSE(Modules::mainCharacter->activeSelf()) << "the pose takes the hero's place";

    // The 31st pays nothing more.
    Modules::startViewOnline = true;
    effect->ResetView();
    effect->StartView(true);
    // bonusWin is still 3 from the win before, so this one is counted without being paid.
    EXPECT_EQ(effect->bonusCoins, 0);
    EXPECT_EQ(Modules::totalWin, 31);
}

TEST_F(OpponentPanel, AtAHundredWinsAWinStillShowsAndCountsButNothingIsSaved) {
    Modules::totalWin = 100;
    Modules::bonusWin = 3;
    // At 100 the total stops growing, so the saved text must equal this copy taken before the win.
    const std::string before = Saved();
    effect->StartView(true);
    EXPECT_EQ(effect->textMessage->text(), "YOU\nWIN");
    EXPECT_EQ(Modules::winNow, 1);
    EXPECT_EQ(Modules::totalWin, 100);
    EXPECT_EQ(Saved(), before);
}

TEST_F(OpponentPanel, OkayBanksTheRunAndGoesBackToTheMenu) {
    Modules::coinPlayer = 25;
    Modules::scorePlayer = Modules::totalScore + 100;
    // Copied before the click, because banking the run writes totalScore.
    const int best = Modules::scorePlayer;
    effect->StartView(false);
    EXPECT_EQ(effect->textMessage->text(), "YOU\nLOSE");
    EXPECT_EQ(Modules::loseNow, 1);
    Frames(int(effect->timeEffect * 60) + 5);
    auto* result = Modules::resultOnlineBox->GetComponent<game::MessageResultOnline>();
    ASSERT_TRUE(Modules::resultOnlineBox->activeSelf());
    result->ButtonOkayClick();
    EXPECT_EQ(Modules::totalCoin, 25);
    EXPECT_EQ(Modules::totalScore, best);
    EXPECT_FALSE(Modules::resultOnlineBox->activeSelf());
    EXPECT_EQ(Modules::statusGame, game::StatusGame::menu);
    ASSERT_TRUE(Modules::mainCharacter);
    EXPECT_TRUE(Modules::mainCharacter->activeInHierarchy()) << "a fresh hero for the menu";
}

// Each result poses the hero the player chose, not the first of the catalogue.
TEST_F(OpponentPanel, TheResultPoseIsTheChosenHerosOwn) {
    ASSERT_GE(Modules::listHeroUse.size(), 2u);
    for (const bool win : {true, false}) {
        SCOPED_TRACE(win ? "win" : "loss");
        Modules::codeHeroUse = Modules::listHeroUse[1].idHero;
        // The second round follows a finished one, so the hero, the flag, the panel and the view
        // are all set up again.
        page->CreateCharacters();
        Modules::startViewOnline = true;
        Modules::panelViewEnemy->SetActive(true);
        effect->ResetView();
        effect->StartView(win);
        Frames(int(effect->timeEffect * 60) + 5);
        ASSERT_TRUE(effect->modelResultOnline);
        const engine::Prefab& pose = win ? Chosen().modelIdelWin : Chosen().modelIdelLose;
        EXPECT_EQ(effect->modelResultOnline->name, pose.name);
        // Guards the check above: if both heroes shared a pose name, posing the wrong one would go
        // unnoticed.
        EXPECT_NE(pose.name, (win ? Modules::listHeroUse[0].modelIdelWin
                                  : Modules::listHeroUse[0].modelIdelLose).name);
    }
}

}  // namespace
