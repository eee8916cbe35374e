#pragma once

#include <memory>

#include <gtest/gtest.h>

#include "content/scenes/Scenes.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Scene.h"
#include "engine/platform/Device.h"
#include "engine/platform/Input.h"
#include "engine/platform/Prefs.h"
#include "engine/platform/Screen.h"
#include "engine/ui/UiSystem.h"
#include "game/Game.h"
#include "game/services/HouseAdNetwork.h"
#include "game/services/HouseAdView.h"
#include "game/run/track/TrackWiring.h"
#include "game/state/Modules.h"
#include "game/ui/PageMainGame.h"
#include "support/TempDir.h"

/// The program's own main scene without the built-in player, at the reference size, on a fresh
/// data folder, with its main page in `page`. Frames clear the keys and buttons of the frame.
class MainScene : public ::testing::Test {
protected:
    void SetUp() override {
        engine::Device::SetDataFolder(dir.path());
        prefs = std::make_unique<engine::Prefs>(dir / "prefs.db");
        engine::Prefs::SetMain(prefs.get());
        game::InstallModulesHooks();
        game::InstallTrackHooks();
        game::Modules::poolTerrains = nullptr;
        game::Modules::indexLanguage = 0;
        // Run ends are counted towards the next advert for the whole process: a fresh launch
        // has none, so an earlier test's run end cannot bring an advert up over this one.
        game::Modules::runTimeShowInterstitial = 0;
        engine::Screen::SetSize(480, 800);
        engine::Random::InitState(7);
        engine::Input::Reset();
        scene.MakeCurrent();
        scene.RegisterScene("MainGame", [](engine::Scene& s) {
            content::BuildMainGame(s, content::SceneOptions{});
        });
        scene.LoadSceneAsync("MainGame");
        Frames(2);
        engine::GameObject* camera = scene.Find("MainCamera");
        page = camera ? camera->GetComponent<game::PageMainGame>() : nullptr;
        ASSERT_TRUE(page);
    }
    void TearDown() override {
        engine::Input::Reset();
        game::Modules::poolTerrains = nullptr;
        game::Modules::mainCharacter = nullptr;
        engine::Prefs::SetMain(nullptr);
    }

    /// The player closes the full-screen advert a run end may bring: the game stands still
    /// under it. False when none was up.
    static bool CloseAdvert() {
        game::HouseAdView* view = game::HouseAdView::Current();
        if (!view || !view->network().Showing())
            return false;
        view->ButtonCloseClick();
        return true;
    }

    /// Taps the play area and steps until the run is in play (a fatal failure otherwise).
    void StartRunByTap() {
        auto& ui = scene.Service<engine::UiSystem>();
        ui.InjectPointer({0, {240, 400}, engine::PointerInput::Phase::down});
        Frames(1);
        ui.InjectPointer({0, {240, 400}, engine::PointerInput::Phase::up});
        for (int i = 0; i < 6 * 60 && game::Modules::statusGame != game::StatusGame::play; ++i)
            Frames(1);
        ASSERT_EQ(game::Modules::statusGame, game::StatusGame::play);
    }

    /// A run started by a tap, with the guide marked done.
    void StartRun() {
        ASSERT_NO_FATAL_FAILURE(StartRunByTap());
        game::Modules::gameGuide = "NO";
    }

    void Frames(int count) {
        for (int i = 0; i < count; ++i) {
            scene.Step(1.0 / 60);
            engine::Input::BeginFrame();
        }
    }

    TempDir dir;
    std::unique_ptr<engine::Prefs> prefs;
    engine::Scene scene;
    game::PageMainGame* page = nullptr;
};
