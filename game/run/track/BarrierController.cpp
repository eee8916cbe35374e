/*
 * Decides at each start whether a barrier appears, then drives it once per physics step until it
 * has passed. CallStart filters by game state and by chance and sets startNow, without which
 * FixedUpdate does nothing. Hide clears that flag and deactivates the object, so a new CallStart
 * is needed before the barrier runs again.
 */
#include "game/run/track/BarrierController.h"

#include <cmath>

#include "engine/core/Random.h"
#include "engine/core/Transform.h"
#include "game/run/hero/ItemInformation.h"
#include "game/state/Modules.h"

namespace game {

void StartContent(engine::GameObject& content) {
    if (auto* barrier = content.GetComponent<BarrierController>())
        barrier->CallStart();
    else if (auto* item = content.GetComponent<ItemInformation>())
        item->CallStart();
}

// The position is the centre, so a barrier of length 4 at z 10 has its near end at 8.
float BarrierController::NearEnd() const {
    return transform().position().z - lengthBarrier / 2;
}

void BarrierController::Hide() {
    startNow = false;
    gameObject().SetActive(false);
}

void BarrierController::CallStart() {
    if (Modules::GuideActive()) {
        Hide();
        return;
    }
    bool checkTakeOff = false;
    switch (Modules::statusGame) {
        case StatusGame::play:
            break;
        case StatusGame::menu:
        case StatusGame::start:
        case StatusGame::flyScene:
            checkTakeOff = true;
            break;
        case StatusGame::bonusEffect:
            checkTakeOff = !Modules::useBonus;
            break;
        default:
            Hide();
            return;
    }
    // No barrier right in front of a hero who is standing or starting.
    if (checkTakeOff && NearEnd() <= Modules::rangeTakeOff) {
        Hide();
        return;
    }
    if ((Modules::useRocket || Modules::useCable) && lengthBarrier <= 3) {
        Hide();
        return;
    }
    // The draw starts at 0, so a percentShow of 0 can never pass.
    if (engine::Random::Range(0, 100) < percentShow) {
        if (listLights)
            listLights->SetActive(false);
        // Rearms the single horn test for this start.
        statusPlay = false;
        startNow = true;
        return;
    }
    ShowOther();
    Hide();
}

void BarrierController::ShowOther() {
    if (objectOther)
        ItemInformation::StartOther(*objectOther);
}

void BarrierController::ResetBarrier() {
    startNow = false;
}

void BarrierController::FixedUpdate() {
    if (!startNow || Modules::statusGame != StatusGame::play)
        return;
    const float nearEnd = NearEnd();
    engine::Transform& tran = transform();
    if (nearEnd <= Modules::rangeRunObj) {
        engine::Vector3 p = tran.localPosition();
        p.z += speedMove * Modules::speedGame;
        tran.SetLocalPosition(p);
    }
    // Waits for the whole barrier to pass: with length 4 and farMoreHide 0, its far end is then
    // rangeHireBack behind z 0.
    if (nearEnd <= -lengthBarrier - Modules::rangeHireBack - farMoreHide) {
        Hide();
        return;
    }
    if (statusPlay || tran.position().z > distancePlay)
        return;
    // Set before the checks below, so a failed draw or a distant hero also uses up the one test.
    statusPlay = true;
    if (!Modules::mainCharacter)
        return;
    const engine::Vector3 hero = Modules::mainCharacter->transform().position();
    const engine::Vector3 self = tran.position();
    const bool near = std::abs(hero.y - self.y) <= 7 && std::abs(hero.x - self.x) <= 5;
    if (near && engine::Random::Range(0, 100) < percentPlay) {
        if (audioHorn)
            Modules::PlayAudioClipFree(audioHorn, false);
        if (listLights)
            listLights->SetActive(true);
    }
}

}  // namespace game
