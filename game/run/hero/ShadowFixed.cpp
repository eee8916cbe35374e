/*
 * Keeps one shadow instance on the ground below the hero. LateUpdate casts a ray down, creates the
 * instance at the first hit and moves it from then on, hiding it when no ground is found or the
 * bonus effect runs.
 */
#include "game/run/hero/ShadowFixed.h"

#include "engine/core/Scene.h"
#include "engine/physics/Physics.h"
#include "game/state/Modules.h"

namespace game {

void ShadowFixed::RemoveShadow() {
    if (shadowShow)
        scene().Destroy(shadowShow.get());
    // Clearing the reference lets the next LateUpdate create a new shadow.
    shadowShow.reset();
}

void ShadowFixed::SetActiveShadow(bool value) {
    if (shadowShow)
        shadowShow->SetActive(value);
}

void ShadowFixed::LateUpdate() {
    const bool mainShown =
        Modules::containMainGame && Modules::containMainGame->activeInHierarchy();
    const bool highShown =
        Modules::containHighScore && Modules::containHighScore->activeInHierarchy();
    if (!mainShown && !highShown)
        return;
    if (Modules::statusGame == StatusGame::bonusEffect) {
        SetActiveShadow(false);
        return;
    }
    const engine::Vector3 from =
        pointRaycast ? pointRaycast->transform().position() : transform().position();
    // Ground more than 50 units below the probe counts as none.
    if (!engine::Physics::Raycast(from, engine::Vector3(0, -1, 0), 50, colliderAllow, &hit)) {
        SetActiveShadow(false);
        return;
    }
    if (!shadowShow) {
        if (!fakeShadow)
            return;
        // The parent is chosen only at creation, with the high score screen first.
        engine::GameObject* parent =
            highShown ? Modules::containHighScore.get() : Modules::containMainGame.get();
        shadowShow = scene().Instantiate(fakeShadow, nullptr, hit.point);
        shadowShow->transform().SetParent(&parent->transform(), true);
    } else if (!shadowShow->activeSelf()) {
        shadowShow->SetActive(true);
    }
    // The small lift keeps the flat shape from coinciding with the ground surface.
    shadowShow->transform().SetPosition(hit.point + engine::Vector3(0, 0.1f, 0));
}

}  // namespace game
