#pragma once

namespace engine {
class GameObject;
class Scene;
}  // namespace engine

namespace game {
class PageMainGame;
}

namespace content {

/// The online race's scene parts: the room manager with its two picture-stream prefabs and view
/// camera, the quick-match dialog on `dialogs`, the HUD's opponent panel, the result backdrop and
/// the result dialog.
void BuildOnlineRace(engine::Scene& scene, game::PageMainGame& page, engine::GameObject& dialogs);

}  // namespace content
