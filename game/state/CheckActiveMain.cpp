/*
 * Switches the shared terrain pool on and off with this component, doing nothing while no pool is
 * set.
 */
#include "game/state/CheckActiveMain.h"

#include "game/state/Modules.h"

namespace game {

void CheckActiveMain::OnEnable() {
    if (Modules::poolTerrains)
        Modules::poolTerrains->SetActive(true);
}

void CheckActiveMain::OnDisable() {
    if (Modules::poolTerrains)
        Modules::poolTerrains->SetActive(false);
}

}  // namespace game
