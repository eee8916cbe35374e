/*
 * Runs a road piece through sag, spring-back, pause and drop after the hero touches it.
 * OnCollisionEnter sets the first phase flag, and Update moves parentTran and passes control from
 * one flag to the next. The pause has no flag: a timed call to StartTrap ends it.
 */
#include "game/run/track/BonusRoadDown.h"

#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/physics/Collision.h"
#include "engine/physics/LayerMask.h"

namespace game {

void BonusRoadDown::Awake() {
    // Invoke and CancelInvoke refer to the step by this name.
    RegisterOperation("StartTrap", [this] { StartTrap(); });
}

void BonusRoadDown::OnEnable() {
    statusRun = false;
    // A drop still pending from earlier use would otherwise start on the freshly reset piece.
    CancelInvoke("StartTrap");
    runStart = runEnd = runTrap = 0;
    startRunStart = startRunEnd = startRunTrap = false;
}

void BonusRoadDown::OnCollisionEnter(const engine::Collision& collision) {
    if (statusRun)
        return;
    // The draw comes before the layer test, for every contact.
    const int draw = engine::Random::Range(0, 100);
    if (draw >= percentPlay || !collision.gameObject)
        return;
    if (collision.gameObject->layer() != engine::LayerMask::NameToLayer("TKW-Hero"))
        return;
    runStart = 0;
    // Stays set after the drop, so the piece triggers once per enable.
    statusRun = true;
    startRunStart = true;
}

void BonusRoadDown::MoveDown(float amount) {
    if (!parentTran)
        return;
    engine::Transform& tran = parentTran->transform();
    engine::Vector3 p = tran.position();
    p.y -= amount;
    tran.SetPosition(p);
}

void BonusRoadDown::StartTrap() {
    runTrap = 0;
    startRunTrap = true;
}

void BonusRoadDown::Update() {
    const float dt = engine::Time::deltaTime();
    if (startRunStart) {
        if (runStart >= timeDownStart) {
            startRunStart = false;
            runEnd = 0;
            startRunEnd = true;
            return;
        }
        MoveDown(speedDownStart * dt);
        runStart += dt;
    } else if (startRunEnd) {
        if (runEnd >= timeDownEnd) {
            startRunEnd = false;
            Invoke("StartTrap", engine::Random::Range(timeFall.x, timeFall.y));
            return;
        }
        // The negative amount lifts. By default 8 x 0.4 s undoes the sag of 16 x 0.2 s, both about
        // 3.2 units.
        MoveDown(-speedDownEnd * dt);
        runEnd += dt;
    } else if (startRunTrap) {
        if (runTrap >= timeDownTrap) {
            startRunTrap = false;
            return;
        }
        MoveDown(speedDownTrap * dt);
        runTrap += dt;
    }
}

}  // namespace game
