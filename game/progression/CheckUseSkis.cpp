/*
 * Decides at each physics step whether the carried board is visible, from the bone's active "Skis"
 * child and the number of boards left. An unset bone counts as not riding.
 */
#include "game/progression/CheckUseSkis.h"

#include "engine/core/Transform.h"
#include "game/state/Modules.h"

namespace game {

namespace {

bool RidesBoard(const engine::GameObject& bone) {
    for (const engine::Transform* child : bone.transform().children()) {
        if (child->gameObject().name == "Skis" && child->gameObject().activeSelf())
            return true;
    }
    return false;
}

}  // namespace

void CheckUseSkis::FixedUpdate() {
    if (!meshShowSkis)
        return;
    const bool riding = boneControllSkis && RidesBoard(*boneControllSkis);
    const bool show = !riding && Modules::totalSkis > 0;
    // SetActive is called on a change only, not at every step.
    if (meshShowSkis->activeSelf() != show)
        meshShowSkis->SetActive(show);
}

}  // namespace game
