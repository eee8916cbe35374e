#pragma once

namespace engine {
class Scene;
}  // namespace engine

namespace content {

/// What the command line asks of the authored scenes.
struct SceneOptions {
    /// A built-in player starts and steers the runs.
    bool autoplay = false;
    /// The built-in player races online instead (and leaves the result open).
    bool autoplayOnline = false;
    /// The first-run guide is skipped for this launch only (nothing is saved).
    bool skipGuide = false;
};

/// Registers the loading screen and "MainGame" and opens the loading screen.
void RegisterScenes(engine::Scene& scene, const SceneOptions& options);

/// The loading screen: title, progress bar, transition panel and the segment pool it builds.
void BuildLoadingScene(engine::Scene& scene);
/// The main scene: start-up loader, look of the world, camera with the track streamer, the hero.
void BuildMainGame(engine::Scene& scene, const SceneOptions& options);

}  // namespace content
