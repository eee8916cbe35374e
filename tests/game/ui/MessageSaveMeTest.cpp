/*
 * Plays the offer to revive after a crash through its possible ends: paid, timed out, dismissed,
 * or passed on to the dialog for missing keys. A test sets the revives already used and the keys
 * owned in Modules, opens the dialog, then clicks or steps time. A revive shows as the play status
 * and fewer keys, a finished run as showScorePlay. The two dialogs reach each other through shared
 * state, so the keys dialog must be registered in Modules before a revive is tried.
 */
#include <gtest/gtest.h>

#include <memory>

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/platform/Device.h"
#include "engine/platform/Prefs.h"
#include "engine/platform/Settings.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/state/Modules.h"
#include "game/ui/MessageBuyKeys.h"
#include "game/ui/MessageSaveMe.h"
#include "support/TempDir.h"

namespace {

using game::MessageBuyKeys;
using game::MessageSaveMe;
using game::Modules;
using game::StatusGame;

// The save-me dialog over a crashed run, with the not-enough-keys dialog beside it. The run's
// end is seen through showScorePlay, which only the end of a run sets.
class SaveMeTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::Device::SetDataFolder(dir.path());
        prefs = std::make_unique<engine::Prefs>(dir / "prefs.db");
        engine::Prefs::SetMain(prefs.get());
        scene.MakeCurrent();
        Modules::statusGame = StatusGame::over;
        Modules::showScorePlay = false;
        Modules::bonusFirst = 1;
        Modules::timeSaveMe = 0;
        Modules::totalKey = 10;
        Modules::coinPlayer = 0;
        Modules::scorePlayer = 0;
        box = scene.CreateGameObject("MessageSaveMe");
        saveMe = box->AddComponent<MessageSaveMe>();
        saveMe->iconCooldown = scene.CreateGameObject("Ring", box)->AddComponent<engine::Image>();
        saveMe->textKey = scene.CreateGameObject("Price", box)->AddComponent<engine::Text>();
        saveMe->totalTextKey = scene.CreateGameObject("Owned", box)->AddComponent<engine::Text>();
        keysBox = scene.CreateGameObject("MessageNotEnoughKey");
        keysBox->AddComponent<MessageBuyKeys>();
        // Starts hidden, so finding it active later proves that the revive click opened it.
        keysBox->SetActive(false);
        Modules::mesNotEnoughKey = keysBox;
    }
    // Clears the reference to the keys dialog before the scene goes, and the status and revive
    // count that would otherwise carry over to other tests.
    void TearDown() override {
        Modules::mesNotEnoughKey.reset();
        Modules::statusGame = StatusGame::menu;
        Modules::timeSaveMe = 0;
        engine::Prefs::SetMain(nullptr);
        engine::Settings::Clear();
    }

    // Activates the box before starting the message. Tests set their price and keys before calling
    // this.
    void Open() {
        box->SetActive(true);
        saveMe->StartShowMessage();
    }

    // Advances by whole fixed steps, the unit in which the dialog's totalTime is counted.
    void Steps(int n) {
        for (int i = 0; i < n; ++i)
            scene.Step(engine::Time::fixedDeltaTime());
    }

    TempDir dir;
    std::unique_ptr<engine::Prefs> prefs;
    engine::Scene scene;
    engine::GameObject* box = nullptr;
    engine::GameObject* keysBox = nullptr;
    MessageSaveMe* saveMe = nullptr;
};

TEST_F(SaveMeTest, ShowsThePriceAndTheKeysOwned) {
    // The price doubles with each revive used: 1, 2, 4, then 8 after three.
    Modules::timeSaveMe = 3;
    Open();
    EXPECT_EQ(saveMe->textKey->text(), "8");
    EXPECT_EQ(saveMe->totalTextKey->text(), "10");
    EXPECT_FLOAT_EQ(saveMe->iconCooldown->fillAmount(), 1);
    EXPECT_TRUE(saveMe->mesShow);
}

TEST_F(SaveMeTest, TheRingEmptiesAsTheOfferRunsOut) {
    Open();
    // Half the offer's steps leave the ring about half full; the tolerance allows for a step or so
    // of difference.
    Steps(saveMe->totalTime / 2);
    EXPECT_NEAR(saveMe->iconCooldown->fillAmount(), 0.5f, 0.05f);
    EXPECT_TRUE(box->activeSelf());
}

TEST_F(SaveMeTest, TheThirdReviveCostsFourKeys) {
    // Two revives used make the price 4, so 10 keys become 6 and the count moves on to 3.
    Modules::timeSaveMe = 2;
    Open();
    saveMe->ButtonSaveMeClick();
    EXPECT_EQ(Modules::totalKey, 6);
    EXPECT_EQ(Modules::statusGame, StatusGame::play);
    EXPECT_EQ(Modules::timeSaveMe, 3);
}

TEST_F(SaveMeTest, WithThreeKeysTheThirdReviveAsksForMoreAndKeepsThem) {
    Modules::timeSaveMe = 2;
    // One key short of the price of 4. The run is left undecided, neither revived nor ended, until
    // the second dialog is answered.
    Modules::totalKey = 3;
    Open();
    saveMe->ButtonSaveMeClick();
    EXPECT_EQ(Modules::totalKey, 3);
    EXPECT_EQ(Modules::statusGame, StatusGame::over);
    EXPECT_TRUE(keysBox->activeSelf());
    EXPECT_FALSE(Modules::showScorePlay);
}

TEST_F(SaveMeTest, TimeoutEndsTheRunAndHidesTheDialog) {
    Open();
    // After exactly totalTime steps the offer still stands; it ends within the next two.
    Steps(saveMe->totalTime);
    EXPECT_FALSE(Modules::showScorePlay) << "ended before the offer ran out";
    Steps(2);
    EXPECT_TRUE(Modules::showScorePlay);
    EXPECT_FALSE(box->activeSelf());
    EXPECT_FALSE(saveMe->mesShow);
}

TEST_F(SaveMeTest, APressOutsideEndsTheRun) {
    Open();
    saveMe->PanelOutsideClick();
    EXPECT_TRUE(Modules::showScorePlay);
    EXPECT_FALSE(box->activeSelf());
}

// A second tap while the dialog closes after a revive.
TEST_F(SaveMeTest, ASecondReviveTapDoesNotPayTwice) {
    Open();
    saveMe->ButtonSaveMeClick();
    // The first revive costs 1 key, taking 10 to 9; a second payment would show as a lower total.
    ASSERT_EQ(Modules::totalKey, 9);
    saveMe->ButtonSaveMeClick();
    EXPECT_EQ(Modules::totalKey, 9);
}

TEST_F(SaveMeTest, APressOutsideAfterAReviveDoesNotEndTheRevivedRun) {
    Open();
    saveMe->ButtonSaveMeClick();
    ASSERT_EQ(Modules::statusGame, StatusGame::play);
    // The dialog has already done its job, so this late press must leave the running game alone.
    saveMe->PanelOutsideClick();
    EXPECT_FALSE(Modules::showScorePlay);
    EXPECT_EQ(Modules::statusGame, StatusGame::play);
}

TEST_F(SaveMeTest, NotEnoughKeysApplyRevivesOnceKeysSuffice) {
    Modules::timeSaveMe = 2;
    Modules::totalKey = 3;
    Open();
    saveMe->ButtonSaveMeClick();
    // Keys gained while the second dialog is open count: 4 now meets the price exactly and leaves
    // 0.
    Modules::totalKey = 4;
    keysBox->GetComponent<MessageBuyKeys>()->ButtonApply();
    EXPECT_EQ(Modules::statusGame, StatusGame::play);
    EXPECT_EQ(Modules::totalKey, 0);
    EXPECT_FALSE(keysBox->activeSelf());
}

TEST_F(SaveMeTest, NotEnoughKeysApplyWithoutKeysEndsTheRun) {
    Modules::timeSaveMe = 2;
    Modules::totalKey = 3;
    Open();
    saveMe->ButtonSaveMeClick();
    // Still 3 keys against a price of 4, so applying can't revive; the run ends and the keys are
    // kept.
    keysBox->GetComponent<MessageBuyKeys>()->ButtonApply();
    EXPECT_EQ(Modules::totalKey, 3);
    EXPECT_TRUE(Modules::showScorePlay);
    EXPECT_FALSE(keysBox->activeSelf());
}

TEST_F(SaveMeTest, NotEnoughKeysCancelEndsTheRun) {
    // Even the first revive costs 1 key, so with none the click leads to the second dialog.
    Modules::totalKey = 0;
    Open();
    saveMe->ButtonSaveMeClick();
    ASSERT_TRUE(keysBox->activeSelf());
    keysBox->GetComponent<MessageBuyKeys>()->ButtonCancel();
    EXPECT_TRUE(Modules::showScorePlay);
    EXPECT_EQ(Modules::totalKey, 0);
    EXPECT_FALSE(keysBox->activeSelf());
}

}  // namespace
