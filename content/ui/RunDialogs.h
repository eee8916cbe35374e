#pragma once

namespace engine {
class GameObject;
}

namespace game {
class PageMainGame;
}

namespace content {

/// The pause dialog and its resume countdown, hidden, bound to the page's `mesPauseGame` and
/// `mesCountTime`.
void BuildPauseDialogs(engine::GameObject& canvas, game::PageMainGame& page);

}  // namespace content
