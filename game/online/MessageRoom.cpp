/*
 * Draws the two-seat lobby from Modules::listNamePlayer and turns its buttons into requests to the
 * room manager. UpdateStatus is the redraw: with fewer than two names it falls back to the waiting
 * look, otherwise it shows the other player and enables kick and start for the master alone. The
 * manager is looked up on each use, so no pointer to it is kept.
 */
#include "game/online/MessageRoom.h"

#include "engine/core/GameObject.h"
#include "engine/net/RoomClient.h"
#include "engine/ui/Text.h"
#include "game/online/NetworkMagnager.h"
#include "game/state/Modules.h"
#include "game/ui/ButtonStatus.h"

namespace game {

void MessageRoom::Awake() {
    RegisterOperation("CallStart", [this] { CallStart(); });
    RegisterOperation("UpdateStatus", [this] { UpdateStatus(); });
}

NetworkMagnager* MessageRoom::Manager() const {
    engine::GameObject* manager = Modules::networkManager.get();
    return manager ? manager->GetComponent<NetworkMagnager>() : nullptr;
}

void MessageRoom::SetButtons(bool enabled) {
    for (const auto* button : {&butKick, &butStart}) {
        auto* look = *button ? (*button)->GetComponent<ButtonStatus>() : nullptr;
        if (look)
            enabled ? look->Enable() : look->Disable();
    }
}

void MessageRoom::CallStart() { ResetDefault(); }

void MessageRoom::ResetDefault() {
    if (textTitleMessage)
        textTitleMessage->SetText(Modules::nameRoomOnline + " (1/2)");
    if (nameCompetitor)
        nameCompetitor->SetText("COMPETITOR");
    SetButtons(false);
}

void MessageRoom::UpdateStatus() {
    const auto& names = Modules::listNamePlayer;
    if (names.size() <= 1) {
        ResetDefault();
        return;
    }
    if (textTitleMessage)
        textTitleMessage->SetText(Modules::nameRoomOnline + " (2/2)");
    NetworkMagnager* manager = Manager();
    const bool host = manager && manager->client().isMaster();
    // The master's name comes first in the list. With {"Ann", "Bob"}, Ann as host reads names[1],
    // "Bob", and Bob reads names[0], "Ann".
    if (nameCompetitor)
        nameCompetitor->SetText(host ? names[1] : names[0]);
    SetButtons(host);
}

void MessageRoom::ButtonKick() {
    if (NetworkMagnager* manager = Manager())
        manager->KickPlayer();
    Modules::PlayAudioClipFree(Modules::audioButton, false);
}

// Only begins the handshake; the lobby stays up until the manager's SendStartGame hides it.
void MessageRoom::ButtonStart() {
    if (NetworkMagnager* manager = Manager())
        manager->StartGame();
}

void MessageRoom::ButtonClose() {
    if (NetworkMagnager* manager = Manager())
        manager->CancelRoom();
    Modules::PlayAudioClipFree(Modules::audioButton, false);
    gameObject().SetActive(false);
}

}  // namespace game
