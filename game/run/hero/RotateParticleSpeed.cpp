/*
 * Works out the angle again on every Update, so a change of screen size takes effect at once.
 */
#include "game/run/hero/RotateParticleSpeed.h"

#include "engine/core/Mathf.h"
#include "engine/core/Transform.h"
#include "engine/platform/Screen.h"

namespace game {

float RotateParticleSpeed::AngleFor(int width, int height) const {
    // An integer quotient on purpose: every portrait screen counts as 0.
    const int r = height == 0 ? 0 : width / height;
    // With numChange 15, r = 0 gives -135 and r = 1 gives -110; r = 2 would give -85 and is
    // clamped to -110.
    const float angle = -120 - numChange + numChange * static_cast<float>(r) * 1.6666666f;
    return engine::Mathf::Clamp(angle, -135.0f, -110.0f);
}

void RotateParticleSpeed::Update() {
    transform().SetEulerAngles(
        engine::Vector3(0, AngleFor(engine::Screen::width(), engine::Screen::height()), 0));
}

}  // namespace game
