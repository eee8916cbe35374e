/*
 * Checks the buttons that spend a stocked head start or score booster during a run. Make builds a
 * button under the column, a click lowers the matching Modules total, rewrites the button's number
 * and saves, and an emptied button closes so that the one above can drop. Clicks are gated by the
 * game status, by the hoverbike permission for the head start, and by the guide.
 * Modules::containButtonBuy links SetAllowHoverbike to the buttons, so the fixture sets it before
 * any button is made.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/anim/DialogController.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/Game.h"
#include "game/progression/ButtonItemBuy.h"
#include "game/state/Modules.h"
#include "game/state/SaveLoadData.h"
#include "game/state/StateFixture.h"
#include "game/ui/DeactiveMessageBox.h"

namespace {

using engine::GameObject;
using game::ButtonItemBuy;
using game::Modules;

// The run HUD's column of run-start buttons, as the main page makes them: head start at the
// bottom, the score booster 120 above it.
class RunStartButtonTest : public StateFixture {
protected:
    // The base fixture runs first because the preferences and the store used below come from it.
    void SetUp() override {
        StateFixture::SetUp();
        prefs->SetInt("SaveVersionCode", Modules::versionCode);
        game::SaveLoadData::khoaBiMat = DeviceKey();
        game::InstallModulesHooks();
        scene.MakeCurrent();
        column = scene.CreateGameObject("ContainButtonBuy");
        column->AddComponent<engine::RectTransform>();
        Modules::containButtonBuy = column;
        Modules::statusGame = game::StatusGame::play;
        Modules::allowUseHoverbike = true;
        // With the guide off, clicks are not held back by its steps. The guide test switches it on
        // for itself.
        Modules::gameGuide = "NO";
        Modules::mainCharacter = {};
    }
    void TearDown() override {
        // The column belongs to this test's scene while the static lives on, so it is cleared
        // here, and the status and permission go back to their resting values for later tests.
        Modules::containButtonBuy = {};
        Modules::statusGame = game::StatusGame::menu;
        Modules::allowUseHoverbike = true;
        StateFixture::TearDown();
    }

    // Builds a button with the child names the code looks up. The count only fills the label: the
    // stock itself is the Modules total, which a test must set separately and keep in step.
    ButtonItemBuy* Make(const std::string& code, float y, int count) {
        GameObject* button = scene.CreateGameObject(code, column);
        button->AddComponent<engine::RectTransform>()->Place({0.5f, 0.5f}, {0, y}, {92, 92});
        GameObject* number = scene.CreateGameObject("Number", button);
        number->AddComponent<engine::RectTransform>();
        number->AddComponent<engine::Text>()->SetText(std::to_string(count));
        GameObject* lock = scene.CreateGameObject("IconLock", button);
        // The lock starts hidden in both its parts, so a lock seen later was switched on by the
        // code under test.
        lock->AddComponent<engine::Image>()->SetEnabled(false);
        scene.CreateGameObject("Padlock", lock)->SetActive(false);
        engine::DialogController::AddTo(*button)->SetTrigger("TriOpen");
        button->AddComponent<game::DeactiveMessageBox>();
        auto* buy = button->AddComponent<ButtonItemBuy>();
        buy->codeItem = code;
        return buy;
    }
    static std::string Number(ButtonItemBuy* button) {
        return Modules::GetChildObject(&button->gameObject(), "Number")
            ->GetComponent<engine::Text>()
            ->text();
    }
    static float Height(ButtonItemBuy* button) {
        return button->gameObject().GetComponent<engine::RectTransform>()->anchoredPosition().y;
    }
    void Seconds(double s) {
        // The cast drops a part frame: 0.1 s makes 6 frames and 0.05 s makes 3.
        for (int i = 0; i < static_cast<int>(s * 60); ++i)
            scene.Step(1.0 / 60);
    }

    engine::Scene scene;
    GameObject* column = nullptr;
};

TEST_F(RunStartButtonTest, TheLastHeadStartClosesItsButtonAndTheBoosterFallsIntoItsPlace) {
    Modules::totalHeadStart = 1;
    Modules::totalScoreBooster = 2;
    ButtonItemBuy* headStart = Make("headStart", 0, 1);
    ButtonItemBuy* booster = Make("scoreBooster", 120, 2);
    Seconds(0.1);
    // Spends the last one, 1 to 0. Count and label change within the click, while closing and the
    // booster's fall from 120 to 0 need the second stepped below.
    headStart->ClickButton();
    EXPECT_EQ(Modules::totalHeadStart, 0);
    EXPECT_EQ(Number(headStart), "0");
    Seconds(1);
    EXPECT_FALSE(headStart->gameObject().activeSelf()) << "an empty button closes";
    EXPECT_TRUE(booster->gameObject().activeSelf());
    EXPECT_FLOAT_EQ(Height(booster), 0) << "the booster takes the place left";

    booster->ClickButton();
    EXPECT_EQ(Modules::totalScoreBooster, 1);
    EXPECT_EQ(Number(booster), "1");
    Seconds(1);
    EXPECT_TRUE(booster->gameObject().activeSelf()) << "one left: the button stays";
    booster->ClickButton();
    Seconds(1);
    EXPECT_EQ(Modules::totalScoreBooster, 0);
    EXPECT_FALSE(booster->gameObject().activeSelf());

    OpenStore();
    // -1 cannot be left by a click, so the zeros read after loading must come from the store.
    Modules::totalHeadStart = Modules::totalScoreBooster = -1;
    Modules::LoadDataSave();
    EXPECT_EQ(Modules::totalHeadStart, 0) << "every use is saved at once";
    EXPECT_EQ(Modules::totalScoreBooster, 0);
}

TEST_F(RunStartButtonTest, NothingIsSpentOutsidePlayOrWhileTheHoverbikeIsForbidden) {
    Modules::totalHeadStart = 3;
    ButtonItemBuy* headStart = Make("headStart", 0, 3);
    Seconds(0.1);
    // Each gate is tried alone, with the other one open, so neither refusal can hide a missing
    // check for the other. The last click, with both open, brings 3 down to 2.
    Modules::statusGame = game::StatusGame::over;
    headStart->ClickButton();
    Modules::statusGame = game::StatusGame::play;
    Modules::SetAllowHoverbike(false);
    headStart->ClickButton();
    EXPECT_EQ(Modules::totalHeadStart, 3);
    Modules::SetAllowHoverbike(true);
    headStart->ClickButton();
    EXPECT_EQ(Modules::totalHeadStart, 2);
}

TEST_F(RunStartButtonTest, DuringTheGuideTheHeadStartIsSpentAtItsStepAndTheBoosterWaits) {
    Modules::totalHeadStart = 3;
    Modules::totalScoreBooster = 2;
    ButtonItemBuy* headStart = Make("headStart", 0, 3);
    ButtonItemBuy* booster = Make("scoreBooster", 120, 2);
    Modules::gameGuide = "YES";
    // At this step the head-start click both spends one and ends the guide. The booster's
    // identical click is refused before that and accepted after it, which shows the guide alone
    // held it back.
    Modules::stepGuide = 5;
    booster->ClickButton();
    EXPECT_EQ(Modules::totalScoreBooster, 2);
    headStart->ClickButton();
    EXPECT_EQ(Modules::totalHeadStart, 2);
    EXPECT_EQ(Modules::gameGuide, "NO");
    booster->ClickButton();
    EXPECT_EQ(Modules::totalScoreBooster, 1) << "the guide is over";
}

TEST_F(RunStartButtonTest, AHeadStartMadeWhileTheHoverbikeIsForbiddenShowsItsLock) {
    // The ban is in place before the button exists and SetAllowHoverbike is not called, so the
    // button has to read the flag itself in its first frames.
    Modules::allowUseHoverbike = false;
    ButtonItemBuy* headStart = Make("headStart", 0, 3);
    ButtonItemBuy* booster = Make("scoreBooster", 120, 2);
    Seconds(0.05);
    GameObject* lock = Modules::GetChildObject(&headStart->gameObject(), "IconLock");
    EXPECT_TRUE(lock->GetComponent<engine::Image>()->enabled());
    EXPECT_TRUE(Modules::GetChildObject(lock, "Padlock")->activeSelf());
    GameObject* boosterLock = Modules::GetChildObject(&booster->gameObject(), "IconLock");
    // The booster does not depend on the hoverbike, so its lock stays off under the same ban.
    EXPECT_FALSE(boosterLock->GetComponent<engine::Image>()->enabled());
    Modules::SetAllowHoverbike(true);
    EXPECT_FALSE(lock->GetComponent<engine::Image>()->enabled());
}

}  // namespace
