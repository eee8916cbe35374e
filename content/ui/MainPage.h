#pragma once

namespace engine {
class GameObject;
class Scene;
}  // namespace engine

namespace game {
class PageMainGame;
}

namespace content {

/// The main page's scene: the page container with the menu and run HUD canvas and the touch
/// surface, the dialogs (the settings dialog and the hidden placeholders named after their
/// components), the other pages' containers, and every binding of `page`. The page sits on the
/// main camera; call before the first frame.
void BuildMainPage(engine::Scene& scene, game::PageMainGame& page);

/// The menu layer: play area, counters, title, "Tap to play", icon buttons.
engine::GameObject* BuildMenuLayer(engine::GameObject& canvas, game::PageMainGame& page);
/// Lets a menu button drawn disabled lead to its page or dialog, now built; `operation` names
/// it in the state dump.
void EnableMenuButton(engine::GameObject& menu, const char* name, const char* operation);
/// The run HUD: pause, score, coins, multiplier, rival panel, guide, buy buttons, banners.
engine::GameObject* BuildRunHud(engine::GameObject& canvas, game::PageMainGame& page);
/// Every dialog of the main page, on a canvas of their own above the page.
void BuildDialogs(engine::Scene& scene, game::PageMainGame& page);
/// The settings dialog, hidden, with its MessageSetting bound.
engine::GameObject* BuildSettingsDialog(engine::GameObject& parent);

}  // namespace content
