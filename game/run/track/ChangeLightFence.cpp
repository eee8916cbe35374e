/*
 * Steps a signal light through its colours on a random timer. Start finds the renderer before
 * scheduling, and each UpdateNewLight schedules its own successor, which keeps the cycle going.
 */
#include "game/run/track/ChangeLightFence.h"

#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/render/MeshRenderer.h"

namespace game {

void ChangeLightFence::Start() {
    lightRedNow = true;
    myMesh = gameObject().GetComponent<engine::MeshRenderer>();
    ScheduleNext();
}

void ChangeLightFence::ScheduleNext() {
    Invoke("UpdateNewLight", engine::Random::Range(timeChange.x, timeChange.y),
           [this] { UpdateNewLight(); });
}

void ChangeLightFence::UpdateNewLight() {
    std::shared_ptr<engine::Material> next;
    if (lightRedNow) {
        next = lightGreen;
        lightRedNow = false;
        // Cleared on green so that the next change can pick yellow again.
        lightYellowNow = false;
    } else if (lightYellow && !lightYellowNow) {
        next = lightYellow;
        lightYellowNow = true;
    } else {
        next = lightRed;
        lightRedNow = true;
    }
    // A missing material leaves the old look, but the cycle still advances.
    if (myMesh && next)
        myMesh->sharedMaterial = next;
    ScheduleNext();
}

}  // namespace game
