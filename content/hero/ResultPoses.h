#pragma once

namespace engine {
class GameObject;
}

namespace game {
class HeroController;
}

namespace content {

/// Gives a hero its race-result poses, `modelIdelWin` (arms up) and `modelIdelLose` (head
/// down): hidden templates under the hero that build its figure standing so.
void AddResultPoses(engine::GameObject& hero, game::HeroController& controller);

}  // namespace content
