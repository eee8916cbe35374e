/*
 * Registers DisableObjects by name in Awake, so a call by string deactivates the object.
 */
#include "game/run/hero/DisableMe.h"

#include "engine/core/GameObject.h"

namespace game {

void DisableMe::Awake() {
    RegisterOperation("DisableObjects", [this] { DisableObjects(); });
}

void DisableMe::DisableObjects() {
    gameObject().SetActive(false);
}

}  // namespace game
