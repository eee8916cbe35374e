/*
 * Runs the loading screen as a chain of delayed calls: CallStart waits 1 s for CallRun, which
 * starts the pool; CheckProgress then polls every 0.02 s until the pool is full, and NextScene
 * follows 1.2 s later. Awake must have run before CallStart, since it registers the names the
 * chain invokes.
 */
#include "game/state/LoadController.h"

#include "engine/core/Scene.h"
#include "engine/ui/Image.h"
#include "game/state/Modules.h"
#include "game/state/PoolProgress.h"
#include "game/state/RunEffectPanel.h"

namespace game {

namespace {

PoolProgress* PoolOf(const engine::Ref<engine::GameObject>& object) {
    return object ? object->GetComponent<PoolProgress>() : nullptr;
}

}  // namespace

// These strings must match the ones passed to Invoke below.
void LoadController::Awake() {
    RegisterOperation("CallRun", [this] { CallRun(); });
    RegisterOperation("CheckProgress", [this] { CheckProgress(); });
    RegisterOperation("NextScene", [this] { NextScene(); });
}

void LoadController::CallStart() {
    Modules::poolTerrains = poolTerrains;
    Modules::poolOthers = poolOthers;
    Invoke("CallRun", 1.0f);
}

void LoadController::CallRun() {
    if (PoolProgress* pool = PoolOf(poolTerrains))
        pool->CallStart();
    Invoke("CheckProgress", 0.02f);
}

void LoadController::CheckProgress() {
    // Without a pool there is nothing to wait for.
    PoolProgress* pool = PoolOf(poolTerrains);
    const float fill = pool ? pool->GetPercent() : 1.0f;
    if (imgProgress) {
        imgProgress->SetFillAmount(fill);
        imgProgress->SetColor(engine::Color::Lerp(colorStart, colorEnd, fill));
    }
    // At 0.4, for example, the bar is redrawn and another poll queued; only 1 or more goes on to
    // the transition.
    if (fill < 1) {
        Invoke("CheckProgress", 0.02f);
        return;
    }
    if (effectPanel) {
        effectPanel->SetActive(true);
        if (auto* panel = effectPanel->GetComponent<RunEffectPanel>())
            panel->CallClose();
    }
    Invoke("NextScene", 1.2f);
}

void LoadController::NextScene() {
    CancelInvoke();
    scene().LoadSceneAsync(nameSceneLoad);
}

}  // namespace game
