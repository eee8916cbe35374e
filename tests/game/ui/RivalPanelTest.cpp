/*
 * Checks whose score the rival panel shows as the one to beat. The scores, names and avatars are
 * separate lists in Modules; the page takes the last entry of each, fills the panel's texts and
 * image, and puts the target in totalScoreNow. With no rivals it falls back to the player's own
 * best, either at once through UpdateAvatarEnemy or after a wait through CheckAvatarEnemy.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/state/Modules.h"
#include "game/ui/PageMainGame.h"
#include "game/ui/languages/AllLanguages.h"

namespace {

using game::AllLanguages;
using game::Modules;

// The page's rival panel with its avatar and name; the lists as the server left them.
class RivalPanelTest : public ::testing::Test {
protected:
    void SetUp() override {
        scene.MakeCurrent();
        Modules::indexLanguage = 0;
        Modules::startViewOnline = false;
        // The player's own best, distinct from the rival scores in the tests, so the target shows
        // which source was used.
        Modules::totalScore = 500;
        Modules::fbMyAvatar = {};
        engine::GameObject* camera = scene.CreateGameObject("MainCamera");
        page = camera->AddComponent<game::PageMainGame>();
        panel = scene.CreateGameObject("PanelHighScoreNow");
        avatar = scene.CreateGameObject("Avatar", panel)->AddComponent<engine::Image>();
        name = scene.CreateGameObject("TextHighScore", panel)->AddComponent<engine::Text>();
        // Hidden at first, so an active panel later shows that the page opened it.
        panel->SetActive(false);
        page->panelHighScoreNow = panel;
    }
    // The lists are static, and the tests without rivals rely on finding them empty.
    void TearDown() override {
        Modules::fbHighScore.clear();
        Modules::fbNameEnemy.clear();
        Modules::fbAvatarEnemy.clear();
        Modules::hooks = {};
    }

    engine::Scene scene;
    game::PageMainGame* page = nullptr;
    engine::GameObject* panel = nullptr;
    engine::Image* avatar = nullptr;
    engine::Text* name = nullptr;
};

TEST_F(RivalPanelTest, TheLastRivalIsTheTarget) {
    Modules::fbHighScore = {900, 700};
    Modules::fbNameEnemy = {"ana", "bo"};
    Modules::fbAvatarEnemy = {"Null", "Null"};
    page->UpdateAvatarEnemy();
    EXPECT_TRUE(panel->activeSelf());
    // The name comes from the same end of its list as the score of 700, and is shown in capitals.
    EXPECT_EQ(name->text(), "BO");
    EXPECT_FLOAT_EQ(Modules::totalScoreNow, 700);
}

TEST_F(RivalPanelTest, ListsOfDifferentLengthsAreEachReadOnlyWhenPresent) {
    // Scores arrived, names and avatars did not: no read past an end, a placeholder name.
    Modules::fbHighScore = {900, 800, 650};
    page->UpdateAvatarEnemy();
    EXPECT_FLOAT_EQ(Modules::totalScoreNow, 650);
    EXPECT_EQ(name->text(), AllLanguages::Text(AllLanguages::topNoName, 0));
    EXPECT_EQ(avatar->sprite().texture, Modules::iconAvatarNull.texture);
    // A shorter name list still gives its own last entry.
    Modules::fbNameEnemy = {"cy"};
    page->UpdateAvatarEnemy();
    EXPECT_EQ(name->text(), "CY");
}

TEST_F(RivalPanelTest, WithoutRivalsTheOwnBestIsTheTarget) {
    page->UpdateAvatarEnemy();
    EXPECT_TRUE(panel->activeSelf());
    EXPECT_FLOAT_EQ(Modules::totalScoreNow, 500);
    EXPECT_EQ(name->text(), AllLanguages::Text(AllLanguages::playHighScore, 0));
}

TEST_F(RivalPanelTest, AMissingListIsWaitedForFiveChecksThenTheOwnBestShows) {
    // Five checks with empty lists leave the panel hidden. The sixth gives up waiting, shows the
    // panel and sets the counter back to 0.
    for (int check = 0; check < 5; ++check) {
        page->CheckAvatarEnemy();
        EXPECT_FALSE(panel->activeSelf()) << "check " << check;
    }
    page->CheckAvatarEnemy();
    EXPECT_TRUE(panel->activeSelf());
    EXPECT_EQ(page->Runtime, 0);
}

}  // namespace
