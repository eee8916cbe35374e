#pragma once

namespace engine {
class GameObject;
}

namespace game {
class PageMainGame;
}

namespace content {

/// The free-key and free-hoverboard dialogs, hidden, bound to the page (and the menu counters'
/// "+" buttons that open them enabled).
void BuildCooldownDialogs(engine::GameObject& canvas, game::PageMainGame& page);

}  // namespace content
