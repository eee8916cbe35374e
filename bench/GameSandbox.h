#pragma once

// What the benchmarks that play the authored game share: a data folder of their own and the
// main scene loaded with the built-in player.
#include <filesystem>
#include <memory>
#include <string>

#include "content/scenes/Scenes.h"
#include "engine/core/Scene.h"
#include "engine/platform/Device.h"
#include "engine/platform/Prefs.h"
#include "game/Game.h"
#include "game/run/track/TrackWiring.h"
#include "game/state/Modules.h"

namespace bench_support {

/// A preference store and device folder of its own under the temporary folder, removed
/// afterwards; the game's wiring installed.
struct GameSandbox {
    std::filesystem::path dir;
    std::unique_ptr<engine::Prefs> prefs;
    explicit GameSandbox(const std::string& name)
        : dir(std::filesystem::temp_directory_path() / name) {
        std::filesystem::remove_all(dir);
        std::filesystem::create_directories(dir);
        engine::Device::SetDataFolder(dir);
        prefs = std::make_unique<engine::Prefs>(dir / "prefs.db");
        engine::Prefs::SetMain(prefs.get());
        game::InstallModulesHooks();
        game::InstallTrackHooks();
        game::Modules::poolTerrains = nullptr;
    }
    ~GameSandbox() {
        game::Modules::poolTerrains = nullptr;
        engine::Prefs::SetMain(nullptr);
        prefs.reset();
        std::filesystem::remove_all(dir);
    }
};

/// Loads the main scene with the built-in player into scene, which becomes the current one.
inline void LoadAutoplayGame(engine::Scene& scene, double frame) {
    scene.MakeCurrent();
    content::SceneOptions options;
    options.autoplay = true;
    scene.RegisterScene("MainGame",
                        [options](engine::Scene& s) { content::BuildMainGame(s, options); });
    scene.LoadSceneAsync("MainGame");
    scene.Step(frame);
}

}  // namespace bench_support
