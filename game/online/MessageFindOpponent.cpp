/*
 * Runs the quick match as a chain of one-second steps. CallStart resets the dialog and enters
 * CheckRooms, which connects, asks for a random room and waits for a second player; RunCountTime
 * then counts down and calls the manager's StartGame. When no room can be joined,
 * OnRandomJoinFailed creates one to wait in. Closing cancels the pending step and sets isClose,
 * which the room callbacks test because they can arrive after the dialog has closed.
 */
#include "game/online/MessageFindOpponent.h"

#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/net/RoomService.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/online/NetworkMagnager.h"
#include "game/state/Modules.h"

namespace game {

namespace {

const engine::Sprite& AvatarOr(const engine::Sprite& avatar) {
    return avatar ? avatar : Modules::iconAvatarNull;
}

void Show(const engine::Ref<engine::GameObject>& object, bool on) {
    if (object)
        object->SetActive(on);
}

}  // namespace

void MessageFindOpponent::Awake() {
    RegisterOperation("CallStart", [this] { CallStart(); });
    RegisterOperation("ButtonCloseBox", [this] { ButtonCloseBox(); });
}

NetworkMagnager* MessageFindOpponent::Manager() const {
    engine::GameObject* manager = Modules::networkManager.get();
    return manager ? manager->GetComponent<NetworkMagnager>() : nullptr;
}

void MessageFindOpponent::SetStatus(const std::string& text) {
    if (textStatus)
        textStatus->SetText(text);
}

void MessageFindOpponent::Connect() {
    NetworkMagnager* manager = Manager();
    if (!manager)
        return;
    auto& client = manager->client();
    // CheckRooms calls this every second while there is no connection, so an attempt already under
    // way must not be started again.
    if (client.status() != engine::net::RoomClient::Status::disconnected)
        return;
    // A relay that refused this game's version refuses it again: tried once, then said.
    if (!client.refusedReason().empty()) {
        SetStatus("The room server does not serve this game version: " + client.refusedReason());
        return;
    }
    if (!manager->rooms().Connect(manager->gameVersion, Modules::namePlayOnline))
        SetStatus("The room server address is not valid, please check the settings!");
}

void MessageFindOpponent::CallStart() {
    // Drops the steps left from an earlier opening; otherwise two chains would run side by side
    // and count down twice as fast.
    CancelInvoke();
    SetStatus("");
    Connect();
    // Forgets the last opponent's picture, which UpdateAvatarEnemy would otherwise show for the
    // next one.
    Modules::fbEnemyAvatar = {};
    if (myAvatar)
        myAvatar->SetSprite(AvatarOr(Modules::fbMyAvatar));
    if (enemyAvatar)
        enemyAvatar->SetSprite(Modules::iconAvatarNull);
    if (textMyName)
        textMyName->SetText(Modules::namePlayOnline);
    if (textEnemyName)
        textEnemyName->SetText("?");
    Show(iconLoading, true);
    if (numLoading)
        numLoading->gameObject().SetActive(false);
    // These three carry over from the last opening: a finished countdown leaves countTime at 0,
    // and a set randomRoom would keep CheckRooms from asking for a room.
    countTime = 3;
    randomRoom = false;
    isClose = false;
    CheckRooms();
}

void MessageFindOpponent::CheckRooms() {
    NetworkMagnager* manager = Manager();
    if (!manager)
        return;
    auto& client = manager->client();
    if (client.inRoom() && client.actors().size() == 2) {
        manager->SyncAvatar();
        UpdateAvatarEnemy();
        Show(iconLoading, false);
        if (numLoading) {
            numLoading->gameObject().SetActive(true);
            numLoading->SetText(std::to_string(countTime));
        }
        if (audioCount)
            Modules::PlayAudioClipFree(audioCount, false);
        // Returning without scheduling CheckRooms again ends the room check, so the countdown is
        // started only once.
        Invoke("RunCountTime", 1.0f, [this] { RunCountTime(); });
        return;
    }
    if (!client.connected())
        Connect();
    else if (client.inLobby() && !randomRoom) {
        // Asked once per opening. Without the flag, each one-second check in the lobby would send
        // another join request.
        client.JoinRandomRoom();
        randomRoom = true;
    }
    Invoke("CheckRooms", 1.0f, [this] { CheckRooms(); });
}

void MessageFindOpponent::RunCountTime() {
    // CheckRooms has already shown 3, so the steps here show 2, 1 and 0; the race starts at 0,
    // three seconds after the opponent was found.
    countTime -= 1;
    if (numLoading)
        numLoading->SetText(std::to_string(countTime));
    if (countTime >= 1) {
        if (audioCount)
            Modules::PlayAudioClipFree(audioCount, false);
        Invoke("RunCountTime", 1.0f, [this] { RunCountTime(); });
        return;
    }
    CancelInvoke();
    if (NetworkMagnager* manager = Manager())
        manager->StartGame();
}

void MessageFindOpponent::UpdateAvatarEnemy() {
    if (enemyAvatar)
        enemyAvatar->SetSprite(AvatarOr(Modules::fbEnemyAvatar));
    if (!textEnemyName)
        return;
    // Takes the first listed name that differs from the player's own; if there is none, the label
    // stays as it is.
    for (const auto& name : Modules::listNamePlayer) {
        if (name != Modules::namePlayOnline) {
            textEnemyName->SetText(name);
            return;
        }
    }
}

void MessageFindOpponent::ButtonCloseBox() {
    CancelInvoke();
    if (auto* animator = gameObject().GetComponent<engine::Animator>())
        animator->SetTrigger("TriClose");
    else
        gameObject().SetActive(false);
    // Leaves the room as well, so that no opponent is matched with a player who has closed the
    // dialog.
    if (NetworkMagnager* manager = Manager(); manager && manager->client().inRoom())
        manager->client().LeaveRoom();
    Modules::PlayAudioClipFree(Modules::audioButton, false);
    isClose = true;
}

void MessageFindOpponent::ButtonRooms() {
    if (!networkBox)
        return;
    // Closing first cancels the quick match and leaves its room before the browser takes over.
    ButtonCloseBox();
    networkBox->SetActive(true);
    if (auto* animator = networkBox->GetComponent<engine::Animator>())
        animator->SetTrigger("TriOpen");
    networkBox->SendMessage("CallStart");
}

void MessageFindOpponent::OnRandomJoinFailed() {
    // After closing, a late failure must not create a room in which nobody waits.
    if (isClose)
        return;
    if (NetworkMagnager* manager = Manager())
        manager->client().CreateRoom("", 2);
}

void MessageFindOpponent::OnCreatedRoom() {
    // The opposite case: a room whose creation was still under way when the dialog closed is left
    // at once. While the dialog is open, CheckRooms notices the room by itself.
    if (!isClose)
        return;
    if (NetworkMagnager* manager = Manager())
        manager->client().LeaveRoom();
}

}  // namespace game
