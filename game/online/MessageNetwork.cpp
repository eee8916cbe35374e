/*
 * Drives the room browser: a list rebuilt every three seconds, and the actions to create a room,
 * join a random one or join a listed one. An action first checks and saves the typed names, then
 * sends its request through the manager's client. The outcome comes back through the callbacks:
 * failures show a short message, while OnInRoom closes the browser and opens the room box. The
 * rows hold a link back to this object, through which their clicks reach ButtonJoinSelect.
 */
#include "game/online/MessageNetwork.h"

#include <vector>

#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/net/RoomClient.h"
#include "engine/net/RoomService.h"
#include "engine/net/protocol/NameRules.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/InputField.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/online/ButtonRoom.h"
#include "game/online/NetworkMagnager.h"
#include "game/state/Modules.h"

namespace game {

namespace {

const engine::Color kRefused{1, 0.2f, 0.2f, 1};

std::string Trimmed(const std::string& text) {
    const auto first = text.find_first_not_of(" \t");
    // Blank text must leave here, since substr throws when it starts at npos. For two spaces,
    // "Room 1" and one space, first is 2 and the last character is at 7, so 7 - 2 + 1 = 6
    // characters are kept.
    if (first == std::string::npos)
        return {};
    return text.substr(first, text.find_last_not_of(" \t") - first + 1);
}

void SetChildText(engine::GameObject* row, const char* child, const std::string& text) {
    engine::GameObject* object = Modules::GetChildObject(row, child);
    if (auto* label = object ? object->GetComponent<engine::Text>() : nullptr)
        label->SetText(text);
}

}  // namespace

void MessageNetwork::Awake() {
    RegisterOperation("CallStart", [this] { CallStart(); });
}

NetworkMagnager* MessageNetwork::Manager() const {
    engine::GameObject* manager = Modules::networkManager.get();
    return manager ? manager->GetComponent<NetworkMagnager>() : nullptr;
}

void MessageNetwork::CallStart() {
    if (inputNamePlay) {
        inputNamePlay->SetText(Modules::namePlayOnline);
        // Remembers the hint's own colour, because CheckInput paints the hint red and
        // ReturnColorPlay has to put the colour back.
        if (auto* hint = inputNamePlay->placeholder())
            originColorPlay = hint->color();
    }
    if (inputNameRoom) {
        inputNameRoom->SetText(Modules::nameRoomOnline);
        if (auto* hint = inputNameRoom->placeholder())
            originColorRoom = hint->color();
    }
    if (loadingTextA)
        loadingTextA->SetActive(true);
    if (contentFullA)
        contentFullA->SetActive(false);
    if (NetworkMagnager* manager = Manager(); manager && !manager->client().connected())
        manager->rooms().Connect(manager->gameVersion, Modules::namePlayOnline);
    // Stops the refresh of an earlier opening before starting a new one, whose first run comes
    // without delay.
    CancelInvoke("UpdateRooms");
    InvokeRepeating("UpdateRooms", 0, 3, [this] { UpdateRooms(); });
}

void MessageNetwork::UpdateRooms() {
    NetworkMagnager* manager = Manager();
    if (!manager)
        return;
    auto& client = manager->client();
    if (!client.connected())
        return;
    // The loading text doubles as the flag for this switch: once it is hidden, later refreshes
    // skip the block.
    if (loadingTextA && loadingTextA->activeSelf()) {
        loadingTextA->SetActive(false);
        if (contentFullA)
            contentFullA->SetActive(true);
    }
    if (client.inRoom() || !contentListRoom)
        return;
    // The rows below use the list the client holds now; an answer that arrives later is shown by
    // the next refresh.
    client.RequestRoomList();
    engine::GameObject* item = Modules::GetChildObject(contentListRoom.get(), "Item");
    // The old rows are gathered first and destroyed afterwards, so the child list isn't changed
    // while it is being walked. The child named "Item" is spared.
    std::vector<engine::GameObject*> old;
    for (engine::Transform* child : contentListRoom->transform().children()) {
        if (&child->gameObject() != item)
            old.push_back(&child->gameObject());
    }
    for (engine::GameObject* row : old)
        scene().Destroy(row);
    if (!itemRoom)
        return;
    const auto& rooms = client.roomList();
    const std::size_t shown = std::min<std::size_t>(rooms.size(), kMaxRows);
    for (std::size_t i = 0; i < shown; ++i) {
        engine::GameObject* row = scene().Instantiate(itemRoom, contentListRoom.get(), engine::Vector3(0));
        // Rows are stacked downwards from the top: with a row height of 50, the third row (i = 2)
        // sits at y = -100.
        if (auto* rect = row->GetComponent<engine::RectTransform>())
            rect->SetAnchoredPosition({0, -rowHeight * float(i)});
        SetChildText(row, "Member", std::to_string(rooms[i].players) + "/" +
                                        std::to_string(rooms[i].maxPlayers));
        SetChildText(row, "Name", rooms[i].name);
        if (auto* button = row->GetComponent<ButtonRoom>()) {
            // The row keeps the room's name and not its index, so a click means the same room even
            // if the client's list has changed since.
            button->nameRoom = rooms[i].name;
            button->networkManagerBox = &gameObject();
        }
    }
    if (item)
        item->SetActive(false);
}

// An empty problem means the name is accepted. Otherwise the hint turns red for a second and the
// caller must give up its action.
bool MessageNetwork::CheckInput(engine::InputField* input, const std::string& problem,
                                const char* restore) {
    if (problem.empty())
        return true;
    if (auto* hint = input ? input->placeholder() : nullptr)
        hint->SetColor(kRefused);
    // The lambda keeps only the pointer, so restore must outlive the delay; the callers pass
    // string literals, which do. The same text names the timer and picks which colour to restore.
    Invoke(restore, 1.0f, [this, restore] {
        restore == std::string("ReturnColorPlay") ? ReturnColorPlay() : ReturnColorRoom();
    });
    return false;
}

bool MessageNetwork::CheckAndSavePlay() {
    // A missing field counts as empty text. The trimmed name is the one that is checked and, only
    // if accepted, stored and saved.
    const std::string name = Trimmed(inputNamePlay ? inputNamePlay->text() : "");
    if (!CheckInput(inputNamePlay.get(), engine::net::CheckPlayerName(name), "ReturnColorPlay"))
        return false;
    Modules::namePlayOnline = name;
    Modules::SaveNetworkNamePlay();
    return true;
}

bool MessageNetwork::CheckAndSaveRoom() {
    const std::string name = Trimmed(inputNameRoom ? inputNameRoom->text() : "");
    if (!CheckInput(inputNameRoom.get(), engine::net::CheckRoomName(name), "ReturnColorRoom"))
        return false;
    Modules::nameRoomOnline = name;
    Modules::SaveNetworkNameRoom();
    return true;
}

void MessageNetwork::ReturnColorPlay() {
    if (auto* hint = inputNamePlay ? inputNamePlay->placeholder() : nullptr)
        hint->SetColor(originColorPlay);
}

void MessageNetwork::ReturnColorRoom() {
    if (auto* hint = inputNameRoom ? inputNameRoom->placeholder() : nullptr)
        hint->SetColor(originColorRoom);
}

void MessageNetwork::ButtonCreateRoom() {
    // Both checks run before the result is looked at, so two bad names are marked in one go. A
    // good name is saved even when the other is refused.
    const bool play = CheckAndSavePlay();
    if (!CheckAndSaveRoom() || !play)
        return;
    if (NetworkMagnager* manager = Manager())
        manager->client().CreateRoom(Modules::nameRoomOnline, 2);
}

void MessageNetwork::ButtonJoinRandom() {
    // Only the player's name matters here, as the room is not chosen by name.
    if (!CheckAndSavePlay())
        return;
    if (NetworkMagnager* manager = Manager())
        manager->client().JoinRandomRoom();
}

void MessageNetwork::ButtonJoinSelect(const std::string& nameRoom) {
    if (!CheckAndSavePlay())
        return;
    if (NetworkMagnager* manager = Manager())
        manager->client().JoinRoom(nameRoom);
}

void MessageNetwork::OnCreateFailed() {
    ShowQuickMessage("Room name already exists, please enter another name!", 1);
}

void MessageNetwork::OnRandomJoinFailed() {
    ShowQuickMessage("No room is found at this time, please create a new room!", 1);
}

void MessageNetwork::OnJoinFailed() {
    ShowQuickMessage("The race was started in this room, please choose another room!", 1);
}

void MessageNetwork::OnInRoom() {
    // Taken from the client, because a random or selected join can end in a room other than the
    // one typed in the field.
    if (NetworkMagnager* manager = Manager())
        Modules::nameRoomOnline = manager->client().roomName();
    // Closing stops the list refresh and hides any message before the room box appears.
    ButtonCloseBox();
    if (!roomBox)
        return;
    roomBox->SetActive(true);
    roomBox->SendMessage("CallStart");
    roomBox->SendMessage("UpdateStatus");
}

void MessageNetwork::ShowQuickMessage(const std::string& text, float seconds) {
    // Drops the previous message's timer. If a second message came 0.6 seconds after a one-second
    // one, the old timer would hide it after only 0.4 seconds.
    CancelInvoke("HideQuickMessage");
    if (textContentMessage)
        textContentMessage->SetText(text);
    if (quickMessageBox)
        quickMessageBox->SetActive(true);
    Invoke("HideQuickMessage", seconds, [this] { HideQuickMessage(); });
}

void MessageNetwork::HideQuickMessage() {
    if (quickMessageBox)
        quickMessageBox->SetActive(false);
}

void MessageNetwork::ButtonCloseBox() {
    // Timers are cancelled by name so that a pending colour reset still runs; cancelling them all
    // could leave a hint red and have CallStart store that as its own colour.
    CancelInvoke("UpdateRooms");
    CancelInvoke("HideQuickMessage");
    // Hidden by hand, since the timer that would have done it has just been cancelled.
    HideQuickMessage();
    if (auto* animator = gameObject().GetComponent<engine::Animator>())
        animator->SetTrigger("TriClose");
    else
        gameObject().SetActive(false);
    Modules::PlayAudioClipFree(Modules::audioButton, false);
}

void MessageNetwork::ButtonNetwork() {
    // Swaps the two panels, each only if it is set; the room list itself is started by CallStart,
    // not here.
    if (panelNetwork)
        panelNetwork->SetActive(true);
    if (panelRanking)
        panelRanking->SetActive(false);
    Modules::PlayAudioClipFree(Modules::audioButton, false);
}

}  // namespace game
