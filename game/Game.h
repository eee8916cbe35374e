#pragma once

namespace engine {
class Scene;
}  // namespace engine

namespace game {

/// Connects the game state to the subsystems above it (Modules::hooks).
void InstallModulesHooks();

/// Names the physics layers the game's objects use ("TKW-Hero", …).
void RegisterLayers();

/// Registers the game's scenes with the program's scene and opens the first one.
void RegisterScenes(engine::Scene& scene);

}  // namespace game
