/*
 * Spins the object while startStatus is set; stopping snaps it back, so the next start begins from
 * the same pose.
 */
#include "game/run/hero/RotateZModels.h"

#include "engine/core/Time.h"
#include "engine/core/Transform.h"

namespace game {

void RotateZModels::StopRotate() {
    startStatus = false;
    transform().SetEulerAngles(originAngle);
}

void RotateZModels::FixedUpdate() {
    if (startStatus)
        transform().Rotate(engine::Vector3(0, 0, speedRotate * engine::Time::fixedDeltaTime()));
}

}  // namespace game
