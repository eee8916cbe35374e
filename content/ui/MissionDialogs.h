#pragma once

namespace engine {
class GameObject;
}

namespace game {
class PageMainGame;
}

namespace content {

/// The missions and challenge dialogs under the dialog canvas, hidden, each with its controller
/// on an object of its own that stays active (so fetches run while the dialog is closed).
void BuildMissionDialogs(engine::GameObject& canvas, game::PageMainGame& page);
/// What the run HUD's mission and challenge panels hold: the mission's icon and count, the
/// word's letter template. (The reward panel is dressed with the bonus road's HUD.)
void BuildMissionPanels(game::PageMainGame& page);

}  // namespace content
