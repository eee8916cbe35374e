/*
 * Passes a click on a room row to the browser's MessageNetwork, which joins the row's room.
 */
#include "game/online/ButtonRoom.h"

#include "engine/core/GameObject.h"
#include "game/online/MessageNetwork.h"

namespace game {

void ButtonRoom::ClickButton() {
    auto* browser = networkManagerBox ? networkManagerBox->GetComponent<MessageNetwork>() : nullptr;
    if (browser)
        browser->ButtonJoinSelect(nameRoom);
}

}  // namespace game
