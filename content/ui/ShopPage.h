#pragma once

namespace engine {
class GameObject;
}

namespace game {
class PageMainGame;
}

namespace content {

/// The shop page under its container (a canvas with the child "MainCamera" holding
/// PageShopItems): totals, the two tabs with their rows, and the Home, Play and Rank buttons.
void BuildShopPage(engine::GameObject& container, game::PageMainGame& page);

}  // namespace content
