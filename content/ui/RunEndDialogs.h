#pragma once

namespace engine {
class GameObject;
}

namespace game {
class PageMainGame;
}

namespace content {

/// The save-me dialog, hidden, with its MessageSaveMe bound; its dimmed ground is "outside".
engine::GameObject* BuildSaveMeDialog(engine::GameObject& parent);
/// The not-enough-keys dialog, hidden, with its MessageBuyKeys; the page's keys-needed and
/// keys-owned labels and the Apply and Cancel captions sit in it.
engine::GameObject* BuildBuyKeysDialog(engine::GameObject& parent, game::PageMainGame& page);
/// The cracked glass over the run HUD's crack panel.
void DrawCrackGlass(game::PageMainGame& page);

}  // namespace content
