#pragma once

namespace engine {
class GameObject;
}

namespace game {
class PageMainGame;
}

namespace content {

/// The room browser (`page.networkBox`) and the room lobby (`page.roomBox`) on `dialogs`.
void BuildRoomDialogs(engine::GameObject& dialogs, game::PageMainGame& page);

}  // namespace content
