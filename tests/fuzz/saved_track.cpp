// The saved resume point of the track (scene, segment, position and the codes still to replay),
// as a player could edit it in the preference store: lines "KEY=VALUE" are stored with their
// scrambled twins, the start-up load reads them, and the game's own track is rebuilt from them
// and run for a few frames.

#include <filesystem>
#include <memory>
#include <string>

#include "FuzzInput.h"
#include "content/scenes/Scenes.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Scene.h"
#include "engine/platform/Device.h"
#include "engine/platform/Prefs.h"
#include "engine/platform/Screen.h"
#include "game/Game.h"
#include "game/run/track/TerrainController.h"
#include "game/run/track/TrackWiring.h"
#include "game/state/Modules.h"
#include "game/state/SaveLoadData.h"

using game::Modules;

namespace {

struct Game {
    std::unique_ptr<engine::Prefs> prefs;
    engine::Scene scene;
    game::TerrainController* track = nullptr;
};

// One main scene for the whole process: building it takes far longer than one input.
Game& TheGame() {
    static Game* game = [] {
        auto* g = new Game;
        const auto dir = fuzz::ScratchDir("track");
        setenv("LANG", "C", 1);
        setenv("VARNOLT_AUDIO", "null", 0);
        engine::Device::SetDataFolder(dir);
        g->prefs = std::make_unique<engine::Prefs>(dir / "prefs.db");
        engine::Prefs::SetMain(g->prefs.get());
        game::InstallModulesHooks();
        game::InstallTrackHooks();
        engine::Screen::SetSize(480, 800);
        engine::Random::InitState(7);
        g->scene.MakeCurrent();
        g->scene.RegisterScene("MainGame", [](engine::Scene& s) {
            content::BuildMainGame(s, content::SceneOptions{});
        });
        g->scene.LoadSceneAsync("MainGame");
        for (int i = 0; i < 120 && !g->track; ++i) {
            g->scene.Step(1.0 / 60);
            if (engine::GameObject* camera = g->scene.Find("MainCamera"))
                g->track = camera->GetComponent<game::TerrainController>();
        }
        return g;
    }();
    return *game;
}

}  // namespace

// Built before the first input: what fonts and audio keep for the process is not a leak of one.
extern "C" int LLVMFuzzerInitialize(int*, char***) {
    TheGame();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    Game& game = TheGame();
    FUZZ_CHECK(game.track);
    const std::string key = engine::Device::UniqueIdentifier().substr(0, 5);
    // Saved by this build, so the resume point is kept.
    game.prefs->SetInt("SaveVersionCode", Modules::versionCode);
    for (std::string_view line : fuzz::Parts(fuzz::Text(data, size), '\n')) {
        const std::size_t eq = line.find('=');
        if (eq == std::string_view::npos)
            continue;
        const std::string_view name = line.substr(0, eq), value = line.substr(eq + 1);
        game.prefs->SetString(name, value);
        game.prefs->SetString(std::string(name) + "mh", game::SaveLoadData::MaHoaVigenere(value, key));
    }
    Modules::LoadDataSave();
    Modules::statusGame = game::StatusGame::play;
    game.track->ResetTerrain();
    FUZZ_CHECK(game.track->SceneInstances(game.track->indexScenesNow));
    for (int frame = 0; frame < 10; ++frame)
        game.scene.Step(1.0 / 60);
    FUZZ_CHECK(!game.track->listShowTerrain.empty());
    Modules::statusGame = game::StatusGame::menu;
    game.prefs->DeleteAll();
    return 0;
}
