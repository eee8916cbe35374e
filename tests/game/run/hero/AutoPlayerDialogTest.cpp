#include "HeroFixture.h"
#include "content/ui/RunEndDialogs.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "game/run/hero/AutoPlayer.h"
#include "game/ui/MessageBonusFirst.h"
#include "game/ui/MessageSaveMe.h"

namespace hero_test {
namespace {

using game::AutoPlayer;

// The save-me dialog as the game builds it, opened over a crashed run; the player answers what
// it shows.
class AutoPlayerDialogTest : public HeroTest {
protected:
    AutoPlayerDialogTest() {
        Modules::statusGame = StatusGame::over;
        Modules::showScorePlay = false;
        Modules::bonusFirst = 1;
        Modules::timeSaveMe = 0;
        GameObject* canvas = scene.CreateGameObject("CanvasDialogs");
        canvas->AddComponent<engine::Canvas>();
        canvas->AddComponent<engine::RectTransform>();
        box = content::BuildSaveMeDialog(*canvas);
        Modules::mesSaveMeBox = box;
        player = scene.CreateGameObject("AutoPlayer")->AddComponent<AutoPlayer>();
    }
    ~AutoPlayerDialogTest() override {
        Modules::mesSaveMeBox.reset();
        Modules::bonusFirstBox.reset();
        Modules::statusGame = StatusGame::menu;
        Modules::timeSaveMe = 0;
    }

    void Offer(int keys) {
        Modules::totalKey = keys;
        box->SetActive(true);
        box->GetComponent<game::MessageSaveMe>()->StartShowMessage();
    }

    /// Lets the player read and answer, never longer than the offer lasts.
    void Answer() {
        for (int i = 0; i < 170 && box->activeSelf() && Modules::statusGame == StatusGame::over;
             ++i) {
            Frames(1);
            player->AnswerDialogs();
        }
    }

    GameObject* box = nullptr;
    AutoPlayer* player = nullptr;
};

TEST_F(AutoPlayerDialogTest, RevivesWhenTheShownPriceFitsTheShownKeys) {
    Offer(5);
    Answer();
    EXPECT_EQ(Modules::statusGame, StatusGame::play);
    EXPECT_EQ(Modules::totalKey, 4);
}

TEST_F(AutoPlayerDialogTest, LetsTheRunEndWhenTheKeysDoNotReach) {
    Offer(0);
    Answer();
    EXPECT_TRUE(Modules::showScorePlay);
    EXPECT_EQ(Modules::totalKey, 0);
}

TEST_F(AutoPlayerDialogTest, ClosesTheFirstRunsGiftSoTheRunEnds) {
    // A new player's first run that is let go ends in the gift dialog; only its button ends the
    // run. Left open, it stayed over every later run until one stood still under it.
    GameObject* gift = scene.CreateGameObject("MessageBonusFirst", box->transform().parent()
                                                                       ? &box->transform().parent()->gameObject()
                                                                       : nullptr);
    gift->AddComponent<engine::RectTransform>();
    auto* page = gift->AddComponent<game::MessageBonusFirst>();
    GameObject* close = scene.CreateGameObject("ButtonCloseBox", gift);
    close->AddComponent<engine::RectTransform>();
    close->AddComponent<engine::Button>()->onClick.AddListener([page] { page->ButtonCloseBox(); });
    gift->SetActive(false);
    Modules::bonusFirstBox = gift;
    Modules::bonusFirst = 0;
    Offer(0);
    Answer();
    ASSERT_TRUE(gift->activeSelf()) << "letting the offer go shows the gift";
    EXPECT_FALSE(Modules::showScorePlay);
    for (int i = 0; i < 170 && gift->activeSelf(); ++i) {
        Frames(1);
        player->AnswerDialogs();
    }
    EXPECT_FALSE(gift->activeSelf());
    EXPECT_TRUE(Modules::showScorePlay);
}

}  // namespace
}  // namespace hero_test
