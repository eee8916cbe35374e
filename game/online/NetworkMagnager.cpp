#include "game/online/NetworkMagnager.h"

#include "game/state/Modules.h"

namespace game {

void NetworkMagnager::Awake() {
    Modules::networkManager = &gameObject();
    RegisterOperation("ResetRoom", [this] { ResetRoom(); });
    RegisterOperation("CancelRoom", [this] { CancelRoom(); });
}

// Filled by the online race.
void NetworkMagnager::ResetRoom() {}
void NetworkMagnager::CancelRoom() {}

}  // namespace game
