#pragma once

namespace engine {
class GameObject;
class Scene;
}  // namespace engine

namespace game {
class PageMainGame;
}

namespace content {

/// The invite and share dialogs of the main page, our stand-ins for the social network's own
/// dialogs (code log-in, friend picker, share card) and the social network controller.
void BuildSocialDialogs(engine::Scene& scene, engine::GameObject& canvas, game::PageMainGame& page);

}  // namespace content
