#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <map>

#include "content/scenes/Scenes.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Scene.h"
#include "engine/platform/Device.h"
#include "engine/platform/Prefs.h"
#include "game/Game.h"
#include "game/run/track/TerrainController.h"
#include "game/run/track/TerrainInformation.h"
#include "game/run/track/TrackWiring.h"
#include "game/run/hero/HeroController.h"
#include "game/run/track/EnemyController.h"
#include "game/state/ListResourcesGame.h"
#include "game/ui/PageMainGame.h"
#include "game/state/Modules.h"
#include "game/state/SaveLoadData.h"
#include "engine/render/CurvedWorld.h"
#include "game/ui/languages/AllLanguages.h"
#include "engine/ui/Font.h"
#include "engine/ui/RectTransform.h"
#include "support/TempDir.h"

namespace {

// The authored main scene with the built-in player, stepped at 60 frames a second.
class MainGameTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::Device::SetDataFolder(dir.path());
        prefs = std::make_unique<engine::Prefs>(dir / "prefs.db");
        engine::Prefs::SetMain(prefs.get());
        game::InstallModulesHooks();
        game::InstallTrackHooks();
        game::Modules::poolTerrains = nullptr;
        engine::Random::InitState(7);
        BeforeLaunch();
        scene.MakeCurrent();
        content::SceneOptions options;
        options.autoplay = true;
        scene.RegisterScene("MainGame",
                            [options](engine::Scene& s) { content::BuildMainGame(s, options); });
        scene.LoadSceneAsync("MainGame");
        scene.Step(1.0 / 60);
    }
    /// Lets a test store saved values the start-up load will read.
    virtual void BeforeLaunch() {}
    void TearDown() override {
        game::Modules::curvedWorld = 1;
        game::Modules::poolTerrains = nullptr;
        game::Modules::mainCharacter = nullptr;
        engine::Prefs::SetMain(nullptr);
    }

    game::TerrainController* Track() {
        engine::GameObject* camera = scene.Find("MainCamera");
        return camera ? camera->GetComponent<game::TerrainController>() : nullptr;
    }

    TempDir dir;
    std::unique_ptr<engine::Prefs> prefs;
    engine::Scene scene;
};

TEST_F(MainGameTest, AutoplayRunStreamsAnUnbrokenTrackAndScores) {
    game::TerrainController* track = Track();
    ASSERT_TRUE(track);
    scene.Step(1.0 / 60);  // the scene's first frame: the player resets the track
    ASSERT_EQ(track->listShowTerrain.size(), 4u);
    for (int frame = 0; frame < 20 * 60; ++frame) {
        scene.Step(1.0 / 60);
        const auto& l = track->listShowTerrain;
        ASSERT_EQ(l.size(), 4u) << "frame " << frame;
        for (std::size_t i = 1; i < l.size(); ++i) {
            const auto* a = l[i - 1]->GetComponent<game::TerrainInformation>();
            const auto* b = l[i]->GetComponent<game::TerrainInformation>();
            const float gap =
                l[i]->transform().localPosition().z - l[i - 1]->transform().localPosition().z;
            // Each segment moves on its own, so rounding leaves them a hair apart, never more.
            ASSERT_NEAR(gap, (a->lengthTerrain + b->lengthTerrain) / 2, 0.01) << "frame " << frame;
            ASSERT_TRUE(l[i]->activeSelf());
        }
    }
    EXPECT_EQ(game::Modules::statusGame, game::StatusGame::play);
    EXPECT_GT(track->countRetired, 2);
    EXPECT_GT(game::Modules::scorePlayer, 100);
    // The hero stays at z = 0 on the ground (or a roof) while the world moves.
    ASSERT_TRUE(game::Modules::mainCharacter);
    const engine::Vector3 hero = game::Modules::mainCharacter->transform().position();
    EXPECT_NEAR(hero.z, 0, 0.01);
    EXPECT_GT(hero.y, -0.5f);
}

TEST_F(MainGameTest, ResourceListPublishesTheGamesSoundsSourcesAndFonts) {
    scene.Step(1.0 / 60);  // the first frame: the resource list starts and publishes
    for (const auto& slot : game::ListResourcesGame::ClipSlots()) {
        ASSERT_TRUE(*slot.modulesField) << slot.name;
        EXPECT_EQ((*slot.modulesField)->name(), slot.name);
    }
    ASSERT_EQ(game::Modules::audioSource.size(),
              static_cast<std::size_t>(game::ListResourcesGame::kSoundSources));
    for (const auto& source : game::Modules::audioSource)
        EXPECT_TRUE(source);
    using game::AllLanguages;
    ASSERT_EQ(AllLanguages::listFontLangA.size(), static_cast<std::size_t>(AllLanguages::Count()));
    ASSERT_EQ(AllLanguages::listFontLangB.size(), static_cast<std::size_t>(AllLanguages::Count()));
    for (int i = 0; i < AllLanguages::Count(); ++i) {
        ASSERT_TRUE(AllLanguages::listFontLangA[i]) << AllLanguages::listLangShort[i];
        ASSERT_TRUE(AllLanguages::listFontLangB[i]) << AllLanguages::listLangShort[i];
    }
    // Japanese needs the CJK family; DejaVu has no kana.
    const int jp = AllLanguages::IndexOfCode("JP");
    ASSERT_GE(jp, 0);
    EXPECT_TRUE(AllLanguages::listFontLangB[jp]->HasGlyph(U'\u3042'));
}

TEST_F(MainGameTest, ChaserOfTheMainPageFollowsTheHeroInTheRun) {
    scene.Step(1.0 / 60);  // the page places the chaser when it first starts
    engine::GameObject* camera = scene.Find("MainCamera");
    ASSERT_TRUE(camera);
    auto* page = camera->GetComponent<game::PageMainGame>();
    ASSERT_TRUE(page && page->createEnemyLeft);
    auto* chaser = page->createEnemyLeft->GetComponent<game::EnemyController>();
    ASSERT_TRUE(chaser);
    for (int frame = 0; frame < 12 * 60; ++frame)
        scene.Step(1.0 / 60);
    ASSERT_EQ(game::Modules::statusGame, game::StatusGame::play);
    EXPECT_TRUE(chaser->myHero);
    EXPECT_EQ(chaser->stepHero.size(), static_cast<std::size_t>(chaser->timeDelayFollow - 1));
    const engine::Vector3 at = page->createEnemyLeft->transform().position();
    EXPECT_NEAR(at.x, game::Modules::mainCharacter->transform().position().x, 5.5f);
    // Without a stumble the chaser has fallen back out of sight since the run's first seconds.
    EXPECT_EQ(game::Modules::distanceEnemy, 2);
    EXPECT_FLOAT_EQ(at.z, chaser->pointZFar);
}

// A fresh data folder: the built-in player takes the first-run guide to its end as a player
// does, the head start of its last step included, then plays on.
TEST_F(MainGameTest, TheBuiltInPlayerFinishesTheFirstRunGuideThenPlaysOn) {
    int headStartsAtStart = -1;
    bool guidedRun = false;
    int frame = 0;
    for (; frame < 90 * 60; ++frame) {
        scene.Step(1.0 / 60);
        if (game::Modules::statusGame != game::StatusGame::play)
            continue;
        if (headStartsAtStart < 0) {
            headStartsAtStart = game::Modules::totalHeadStart;
            guidedRun = game::Modules::GuideActive();
        }
        if (!game::Modules::GuideActive())
            break;
    }
    ASSERT_TRUE(guidedRun) << "the run began without the guide";
    ASSERT_GT(headStartsAtStart, 0);
    ASSERT_EQ(game::Modules::gameGuide, "NO") << "stuck at guide step " << game::Modules::stepGuide;
    // Ended by the head-start press of the last step, which also starts the ride.
    EXPECT_EQ(game::Modules::stepGuide, 6);
    EXPECT_EQ(game::Modules::totalHeadStart, headStartsAtStart - 1);
    EXPECT_TRUE(game::Modules::useCable);
    EXPECT_EQ(game::SaveLoadData::LoadData("SaveGameGuide", true), "NO");

    const int scoreAtEnd = game::Modules::scorePlayer;
    for (int more = 0; more < 20 * 60; ++more)
        scene.Step(1.0 / 60);
    ASSERT_TRUE(game::Modules::panelGameGuide);
    EXPECT_FALSE(game::Modules::panelGameGuide->activeSelf());
    EXPECT_EQ(game::Modules::statusGame, game::StatusGame::play);
    EXPECT_GT(game::Modules::scorePlayer, scoreAtEnd + 100);
}

// A player who switched bending off: the setting is saved, so it holds from the start-up load on.
class BendingOffTest : public MainGameTest {
protected:
    void BeforeLaunch() override {
        game::SaveLoadData::khoaBiMat = engine::Device::UniqueIdentifier().substr(0, 5);
        game::Modules::curvedWorld = 0;
        game::Modules::SaveSettingValue();
        game::Modules::curvedWorld = 1;
    }
};

TEST_F(BendingOffTest, TheTrackStillStreamsWithBendingSwitchedOff) {
    for (int frame = 0; frame < 10 * 60; ++frame)
        scene.Step(1.0 / 60);
    ASSERT_EQ(game::Modules::curvedWorld, 0) << "the saved setting was not loaded";
    engine::GameObject* camera = scene.Find("MainCamera");
    ASSERT_TRUE(camera) << "switching the bend off hid the camera";
    game::TerrainController* track = Track();
    ASSERT_TRUE(track);
    EXPECT_GT(track->countPlaced, 4);
    EXPECT_EQ(track->listShowTerrain.size(), 4u);
    auto* kit = camera->GetComponentInChildren<engine::CurvedWorld>(true);
    ASSERT_TRUE(kit);
    EXPECT_FALSE(kit->gameObject().activeSelf());
}

// Head starts and score boosters in stock, the guide done: the run's start shows both buttons,
// the booster 120 above the head start, neither covering the other.
class RunStartStockTest : public MainGameTest {
protected:
    void BeforeLaunch() override {
        game::SaveLoadData::khoaBiMat = engine::Device::UniqueIdentifier().substr(0, 5);
        game::Modules::totalHeadStart = 3;
        game::Modules::SaveHeadStart();
        game::Modules::totalScoreBooster = 2;
        game::Modules::SaveScoreBooster();
        game::Modules::gameGuide = "NO";
        game::Modules::SaveGameGuide();
    }
};

TEST_F(RunStartStockTest, TheBoosterButtonStandsAboveTheHeadStartButton) {
    auto buttons = [] {
        return game::Modules::containButtonBuy
                   ? game::Modules::containButtonBuy->transform().children().size()
                   : 0u;
    };
    for (int frame = 0; frame < 20 * 60 && buttons() == 0; ++frame)
        scene.Step(1.0 / 60);
    ASSERT_EQ(game::Modules::statusGame, game::StatusGame::play);
    std::map<std::string, engine::Vector2> at;
    for (engine::Transform* child : game::Modules::containButtonBuy->transform().children()) {
        if (auto* rect = child->gameObject().GetComponent<engine::RectTransform>())
            at[child->gameObject().name] = rect->anchoredPosition();
    }
    ASSERT_EQ(at.size(), 2u);
    ASSERT_TRUE(at.count("headStart") && at.count("scoreBooster"));
    EXPECT_FLOAT_EQ(at["headStart"].y, 0);
    EXPECT_FLOAT_EQ(at["scoreBooster"].y, 120);
    EXPECT_FLOAT_EQ(at["scoreBooster"].x, at["headStart"].x);
}

}  // namespace
