#include <gtest/gtest.h>

#include <algorithm>
#include <memory>

#include "content/scenes/Scenes.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Scene.h"
#include "engine/platform/Device.h"
#include "engine/platform/Input.h"
#include "engine/platform/InputScript.h"
#include "engine/platform/Prefs.h"
#include "engine/platform/Screen.h"
#include "engine/ui/CanvasScriptSink.h"
#include "game/state/Modules.h"
#include "support/TempDir.h"

namespace {

using game::Modules;
using game::StatusGame;

// The whole program from its loading screen on a fresh data folder, the guide skipped, played
// by an input script as `varnolt --input` plays it: nobody steers once the run is on.
class LaunchTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::Device::SetDataFolder(dir.path());
        prefs = std::make_unique<engine::Prefs>(dir / "prefs.db");
        engine::Prefs::SetMain(prefs.get());
        Modules::poolTerrains = nullptr;
        Modules::poolOthers = nullptr;
        Modules::indexLanguage = 0;
        engine::Screen::SetSize(480, 800);
        engine::Random::InitState(7);
        engine::Input::Reset();
        scene.MakeCurrent();
        content::SceneOptions options;
        options.skipGuide = true;
        content::RegisterScenes(scene, options);
    }
    void TearDown() override {
        engine::Input::Reset();
        Modules::poolTerrains = nullptr;
        Modules::poolOthers = nullptr;
        Modules::mainCharacter = nullptr;
        Modules::statusGame = StatusGame::menu;
        engine::Prefs::SetMain(nullptr);
    }

    // Plays `script` frame by frame until `done` holds or `seconds` have passed.
    template <class Done>
    void Play(const char* script, double seconds, Done done) {
        engine::ScriptParse parse = engine::ParseInputScript(script, engine::ScancodeFromName);
        ASSERT_TRUE(parse.ok()) << parse.error;
        engine::InputScriptPlayer player(std::move(parse.events));
        engine::CanvasScriptSink sink(scene);
        for (; now < seconds && !done(); now += 1.0 / 60) {
            engine::Input::BeginFrame();
            player.Frame(now, sink);
            scene.Step(1.0 / 60);
        }
    }

    TempDir dir;
    std::unique_ptr<engine::Prefs> prefs;
    engine::Scene scene;
    double now = 0;
};

TEST_F(LaunchTest, ATapWhileLoadingStartsTheRunOnceTheMenuIsUp) {
    bool menuSeen = false;
    Play("1 tap 240 400", 15, [&] {
        menuSeen = menuSeen || Modules::mainCharacter != nullptr;
        return Modules::statusGame == StatusGame::play;
    });
    EXPECT_TRUE(menuSeen);
    EXPECT_GT(now, 1.5) << "the loading screen came first";
    EXPECT_EQ(Modules::statusGame, StatusGame::play);
}

TEST_F(LaunchTest, ARunNobodySteersEndsAndTheFirstOneGivesTheBonus) {
    // Stumbles hold the world only for a moment, so the unsteered hero meets the chaser or a
    // barrier; the save-me offer runs out and the first run's bonus shows.
    Play("1 tap 240 400", 120, [] {
        return Modules::bonusFirstBox && Modules::bonusFirstBox->activeInHierarchy();
    });
    EXPECT_EQ(Modules::statusGame, StatusGame::over);
    ASSERT_TRUE(Modules::bonusFirstBox);
    EXPECT_TRUE(Modules::bonusFirstBox->activeInHierarchy());
    EXPECT_EQ(Modules::bonusFirst, 1);
    EXPECT_GE(Modules::totalCoin, 5000);
    const auto& boards = Modules::listSkisUnlock;
    EXPECT_NE(std::find(boards.begin(), boards.end(), "002"), boards.end());
}

}  // namespace
