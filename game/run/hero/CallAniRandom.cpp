/*
 * Each firing sets the trigger if the checks pass, then books the next one after a fresh random
 * delay, so a single chain of timers runs from Start onwards.
 */
#include "game/run/hero/CallAniRandom.h"

#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "game/state/Modules.h"

namespace game {

void CallAniRandom::Start() {
    ScheduleNext();
}

void CallAniRandom::ScheduleNext() {
    Invoke("PlayAnimation", engine::Random::Range(timeRandom.x, timeRandom.y),
           [this] { PlayAnimation(); });
}

void CallAniRandom::PlayAnimation() {
    // Active in the hierarchy means its parent is active too.
    const bool shown = gameObject().activeInHierarchy() && Modules::containMainGame &&
                       Modules::containMainGame->activeInHierarchy();
    if (shown && myAnimator)
        myAnimator->SetTrigger(nameTrigger);
    // Booked even when nothing was triggered; otherwise the first firing while hidden would end
    // the chain.
    ScheduleNext();
}

}  // namespace game
