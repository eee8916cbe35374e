#include "content/scenes/Scenes.h"

#include "engine/core/Scene.h"
#include "game/Game.h"
#include "game/run/track/TrackWiring.h"

namespace content {

namespace {

constexpr const char* kLoadingScene = "Loading";
constexpr const char* kMainScene = "MainGame";

}  // namespace

void RegisterScenes(engine::Scene& scene, const SceneOptions& options) {
    // The game's wiring first; its stand-in main scene is then replaced by the authored one.
    game::RegisterScenes(scene);
    game::InstallTrackHooks();
    scene.RegisterScene(kLoadingScene, BuildLoadingScene);
    scene.RegisterScene(kMainScene, [options](engine::Scene& s) { BuildMainGame(s, options); });
    scene.LoadSceneAsync(kLoadingScene);
}

}  // namespace content
