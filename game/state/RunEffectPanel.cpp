/*
 * Turns starting and closing into animator triggers; a panel without an animator skips the
 * trigger, but an opened one is still destroyed after timeRun.
 */
#include "game/state/RunEffectPanel.h"

#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"

namespace game {

namespace {

void Trigger(engine::GameObject& panel, const char* name) {
    if (auto* animator = panel.GetComponent<engine::Animator>())
        animator->SetTrigger(name);
}

}  // namespace

void RunEffectPanel::Start() {
    // With startOpen false, no removal is scheduled here.
    if (!startOpen)
        return;
    Trigger(gameObject(), "TriOpen");
    scene().Destroy(&gameObject(), timeRun);
}

void RunEffectPanel::CallClose() {
    Trigger(gameObject(), "TriClose");
}

}  // namespace game
