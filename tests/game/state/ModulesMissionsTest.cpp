/*
 * Drives the mission and the letter challenge of Modules against a small in-memory HUD and a fresh
 * preferences file. The save strings go into static fields, a reset call parses them, the count
 * calls advance them, and the last item or letter moves the string to its old-data field, closes
 * the panel and pays through the bonus panel. That state is static and outlives a test, so SetUp
 * assigns it again before each one. A reset has to come before the first count.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Scene.h"
#include "engine/core/Transform.h"
#include "engine/platform/Device.h"
#include "engine/platform/Prefs.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/state/Modules.h"
#include "game/state/SaveLoadData.h"
#include "support/TempDir.h"

using engine::GameObject;
using game::Modules;

namespace {

// After the date and code come item kind 2, the count 5 to collect, reward kind 0 (coins) and the
// amount 500.
constexpr const char* kMission = "2025-06-01;M07;2;5;0;500";
// After the date and code come the word to spell, reward kind 1 (keys) and a low,high range for
// the amount. Equal ends fix the draw at 3, so tests that count keys don't depend on the random
// numbers.
constexpr const char* kChallenge = "2025-06-01;C03;RUN;1;3,3";

// The run HUD's three panels as the scene builds them, and a fresh save.
class ModulesMissionsTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::Device::SetDataFolder(dir.path());
        prefs = std::make_unique<engine::Prefs>(dir / "prefs.db");
        engine::Prefs::SetMain(prefs.get());
        scene.MakeCurrent();
        engine::Random::InitState(3);
        GameObject* hud = Ui("Hud", nullptr);
        GameObject* missions = Ui("PanelMissions", hud);
        missionIcon = Ui("IconMissions", missions)->AddComponent<engine::Image>();
        missionText = Ui("TextMissions", Ui("TextMissions", missions))->AddComponent<engine::Text>();
        GameObject* challenge = Ui("PanelChallenge", hud);
        letterTemplate = Ui("Text", Ui("Content", challenge))->AddComponent<engine::Text>();
        GameObject* bonus = Ui("PanelBonus", hud);
        Ui("Ground", bonus);
        GameObject* parts = Ui("Content", bonus);
        bonusIcon = Ui("Icon", parts)->AddComponent<engine::Image>();
        bonusAmount = Ui("Amount", parts)->AddComponent<engine::Text>();
        bonusTitle = Ui("Title", parts)->AddComponent<engine::Text>();
        bonus->SetActive(false);
        Modules::panelMissions = missions;
        Modules::panelChallenge = challenge;
        Modules::panelBonus = bonus;
        Modules::listMissions.clear();
        // A sprite's width tells which entry was chosen: mission kind n is n + 1 pixels wide,
        // bonus kind n is 10 + n.
        for (int i = 0; i < 6; ++i)
            Modules::listMissions.push_back({Sprite(i + 1), nullptr});
        Modules::listIconBonus.clear();
        for (int i = 0; i < 5; ++i)
            Modules::listIconBonus.push_back(Sprite(10 + i));
        Modules::dataMissionsUse = kMission;
        Modules::dataChallengeUse = kChallenge;
        Modules::dataMissionsOld = Modules::dataChallengeOld = "";
        Modules::newMissions = Modules::newChallenge = true;
        Modules::totalCoin = Modules::totalKey = Modules::totalScoreBooster = 0;
        Modules::totalHeadStart = 0;
        Modules::totalSkis = 5;
    }
    // The main store is a raw pointer to prefs, so it is cleared before the fixture destroys that
    // object.
    void TearDown() override { engine::Prefs::SetMain(nullptr); }

    GameObject* Ui(const char* name, GameObject* parent) {
        GameObject* o = scene.CreateGameObject(name, parent);
        o->AddComponent<engine::RectTransform>()->SetSizeDelta({30, 40});
        return o;
    }
    static engine::Sprite Sprite(int width) {
        auto image = std::make_shared<engine::PixelImage>();
        image->width = width;
        image->height = 1;
        image->rgba.assign(static_cast<std::size_t>(width) * 4, 255);
        return engine::Sprite::Whole(image);
    }
    std::vector<engine::Text*> Letters() {
        std::vector<engine::Text*> out;
        for (engine::Transform* child : letterTemplate->transform().parent()->children())
            out.push_back(child->gameObject().GetComponent<engine::Text>());
        return out;
    }

    // Declared before prefs because members are destroyed in reverse: the store is gone before the
    // object for the folder that holds its file.
    TempDir dir;
    std::unique_ptr<engine::Prefs> prefs;
    engine::Scene scene;
    engine::Image* missionIcon = nullptr;
    engine::Text* missionText = nullptr;
    engine::Text* letterTemplate = nullptr;
    engine::Image* bonusIcon = nullptr;
    engine::Text* bonusAmount = nullptr;
    engine::Text* bonusTitle = nullptr;
};

TEST_F(ModulesMissionsTest, AFiveItemMissionCountsOnTheHudAndPaysAtTheFifth) {
    Modules::ResetMissions();
    Modules::UpdateValueMissions();
    EXPECT_EQ(missionText->text(), "0/5");
    EXPECT_EQ(missionIcon->sprite().texture->width, 3);  // item kind 2
    for (int i = 0; i < 4; ++i)
        Modules::CountMissionItem();
    EXPECT_EQ(missionText->text(), "4/5");
    EXPECT_TRUE(Modules::panelMissions->activeSelf());
    Modules::CountMissionItem();
    EXPECT_FALSE(Modules::panelMissions->activeSelf());
    EXPECT_TRUE(Modules::dataMissionsUse.empty());
    EXPECT_EQ(Modules::dataMissionsOld, kMission);
    EXPECT_FALSE(Modules::newMissions);
    EXPECT_EQ(game::SaveLoadData::LoadData("SaveDataMissionsOld", true), kMission);
    EXPECT_EQ(game::SaveLoadData::LoadData("SaveDataMissions", true), "");
    EXPECT_TRUE(Modules::panelBonus->activeSelf());
    EXPECT_EQ(bonusAmount->text(), "x500");
    EXPECT_EQ(bonusIcon->sprite().texture->width, 10);  // reward kind 0
    EXPECT_EQ(Modules::totalCoin, 500);
    // Further pickups in the same run pay nothing more.
    Modules::CountMissionItem();
    EXPECT_EQ(Modules::totalCoin, 500);
}

TEST_F(ModulesMissionsTest, ANewRunStartsTheMissionCountAgain) {
    Modules::ResetMissions();
    for (int i = 0; i < 4; ++i)
        Modules::CountMissionItem();
    Modules::ResetMissions();
    Modules::UpdateValueMissions();
    EXPECT_EQ(missionText->text(), "0/5");
    EXPECT_EQ(Modules::dataMissionsUse, kMission);
}

// Each string breaks one rule. For missions: item kind above 5, a count that is no number, a count
// of zero, reward kind above 4, a seventh field, a space in the code, a negative kind.
TEST_F(ModulesMissionsTest, ASavedStringTheGameCannotReadIsNoMission) {
    for (const char* bad : {"2025-06-01;M07;6;5;0;500", "2025-06-01;M07;2;x5;0;500",
                            "2025-06-01;M07;2;0;0;500", "2025-06-01;M07;2;5;5;500",
                            "2025-06-01;M07;2;5;0;500;9", "2025-06-01;M 7;2;5;0;500",
                            "2025-06-01;M07;-1;5;0;500"}) {
        Modules::dataMissionsUse = bad;
        // 77 is a marker: a rejected string must clear the data but leave the item count as it
        // was.
        Modules::totalItemMissions = 77;
        Modules::ResetMissions();
        EXPECT_TRUE(Modules::dataMissionsUse.empty()) << bad;
        EXPECT_EQ(Modules::totalItemMissions, 77) << bad;
    }
    // For challenges: an empty word, a range without its comma, reward kind 5, lower-case letters,
    // a low end above the high one, an extra field, a colon in the word.
    for (const char* bad : {"2025-06-01;C03;;1;3,3", "2025-06-01;C03;RUN;1;33",
                            "2025-06-01;C03;RUN;5;3,3", "2025-06-01;C03;run;1;3,3",
                            "2025-06-01;C03;RUN;1;9,3", "2025-06-01;C03;RUN;1;3,3;x",
                            "2025-06-01;C03;R:N;1;3,3"}) {
        Modules::dataChallengeUse = bad;
        Modules::ResetChallenge();
        EXPECT_TRUE(Modules::dataChallengeUse.empty()) << bad;
    }
}

// The coin rows fit rounding to the nearest hundred, with ties going to the even hundred and a
// floor of 100: 150 and 250 both give 200, 50 gives 100. Other kinds add exactly, then clip: 4 + 5
// boosters stop at 7, 15 head starts at 10, 9990 + 20 skis at 9999.
TEST_F(ModulesMissionsTest, CoinRewardsAreWholeHundredsAndCappedStocksStopAtTheirCap) {
    const struct {
        int kind, amount, before, paid;
    } cases[] = {{0, 50, 0, 100},  {0, 150, 0, 200}, {0, 250, 0, 200}, {0, 1049, 0, 1000},
                 {4, 5, 4, 7},     {3, 15, 0, 10},   {2, 20, 9990, 9999}, {1, 3, 2, 5}};
    for (const auto& c : cases) {
        int* stock[] = {&Modules::totalCoin, &Modules::totalKey, &Modules::totalSkis,
                        &Modules::totalHeadStart, &Modules::totalScoreBooster};
        *stock[c.kind] = c.before;
        Modules::BonusMissionsChallenge(c.kind, "", c.amount, engine::Vector3(0));
        EXPECT_EQ(*stock[c.kind], c.paid) << c.kind << " " << c.amount;
        // Coins show the rounded sum, while the other kinds show the amount awarded even when the
        // cap swallows part of it: 5 boosters show x5 though only 3 are added.
        const int shown = c.kind == 0 ? c.paid : c.amount;
        EXPECT_EQ(bonusAmount->text(), "x" + std::to_string(shown)) << c.kind;
    }
}

// CountChallengeLetter returns true only while letters are still missing after an accepted one.
// False therefore covers two cases here: R offered again is refused, and N is accepted but
// completes the word.
TEST_F(ModulesMissionsTest, LettersCountOnlyInOrderAndTheLastPaysTheDrawnReward) {
    Modules::ResetChallenge();
    EXPECT_EQ(Modules::listTextRequire, (std::vector<std::string>{"R", "U", "N"}));
    EXPECT_EQ(Modules::totalBonusChallenge, 3);
    EXPECT_TRUE(Modules::CountChallengeLetter("R", 0));
    scene.Step(0.02);
    auto letters = Letters();
    ASSERT_EQ(letters.size(), 3u);
    EXPECT_EQ(letters[0]->text(), "R");
    EXPECT_EQ(letters[0]->color(), engine::Color(1, 235 / 255.0f, 4 / 255.0f, 1));
    EXPECT_EQ(letters[1]->text(), "U");
    EXPECT_EQ(letters[2]->color(), engine::Color(0, 40 / 255.0f, 70 / 255.0f, 1));
    // A second R spot placed while R was needed adds nothing.
    EXPECT_FALSE(Modules::CountChallengeLetter("R", 0));
    EXPECT_EQ(Modules::listTextColect.size(), 1u);
    // Rebuilding the panel does not pile up letters.
    Modules::UpdateValueChallenge();
    scene.Step(0.02);
    EXPECT_EQ(Letters().size(), 3u);

    EXPECT_TRUE(Modules::CountChallengeLetter("U", 1));
    EXPECT_FALSE(Modules::CountChallengeLetter("N", 2));
    EXPECT_TRUE(Modules::dataChallengeUse.empty());
    EXPECT_EQ(Modules::dataChallengeOld, kChallenge);
    EXPECT_FALSE(Modules::panelChallenge->activeSelf());
    EXPECT_EQ(Modules::totalKey, 3);
    EXPECT_EQ(bonusAmount->text(), "x3");
}

TEST_F(ModulesMissionsTest, ARewardRangeDrawsFromLowUpToButExcludingHigh) {
    Modules::dataChallengeUse = "2025-06-01;C03;RUN;1;10,20";
    std::vector<int> seen;
    // Every reset draws again. With the seed fixed in SetUp, the 200 draws repeat from run to run,
    // and both 10 and 19 must turn up while 20 must not.
    for (int i = 0; i < 200; ++i) {
        Modules::ResetChallenge();
        seen.push_back(Modules::totalBonusChallenge);
    }
    EXPECT_EQ(*std::min_element(seen.begin(), seen.end()), 10);
    EXPECT_EQ(*std::max_element(seen.begin(), seen.end()), 19);
}

}  // namespace
