/*
 * Scales the turn by the fixed step, so the speed does not depend on the step's length.
 */
#include "game/run/hero/RotateQuads.h"

#include "engine/core/Time.h"
#include "engine/core/Transform.h"

namespace game {

void RotateQuads::FixedUpdate() {
    transform().Rotate(engine::Vector3(0, 0, speedRotate * engine::Time::fixedDeltaTime()));
}

}  // namespace game
