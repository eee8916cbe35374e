/*
 * Fills the single static hook set of HeroController, so one call serves every hero. Each callable
 * looks up its target when it runs and keeps no pointer between calls. When the target is absent
 * it does nothing, or returns an empty optional.
 */
#include "content/hero/HeroHooks.h"

#include "engine/core/GameObject.h"
#include "game/run/hero/HeroController.h"
#include "game/run/track/BonusRoadDown.h"
#include "game/run/track/ChangeHeightFog.h"
#include "game/run/track/TerrainController.h"

namespace content {
namespace {

// Null when there is no camera or it lacks the component, so callers test the result.
template <class T>
T* OnMainCamera() {
    engine::GameObject* camera = engine::GameObject::Find("MainCamera");
    return camera ? camera->GetComponent<T>() : nullptr;
}

}  // namespace

void InstallHeroHooks() {
    game::HeroHooks& hooks = game::HeroController::hooks;
    hooks.setNewScene = [](int indexScene) {
        if (auto* track = OnMainCamera<game::TerrainController>())
            track->SetNewScene(indexScene);
    };
    hooks.resetTerrain = [] {
        if (auto* track = OnMainCamera<game::TerrainController>())
            track->ResetTerrain();
    };
    hooks.statusTrapOf = [](engine::GameObject& object) -> std::optional<bool> {
        if (auto* ramp = object.GetComponentInParent<game::BonusRoadDown>())
            return ramp->GetStatusTrap();
        // Empty means no ramp, which differs from a ramp answering false.
        return std::nullopt;
    };
    hooks.heightFog = [](bool enable) {
        auto* fog = OnMainCamera<game::ChangeHeightFog>();
        if (!fog)
            return;
        // ResetValue runs before the component is switched off.
        if (!enable)
            fog->ResetValue();
        fog->SetEnabled(enable);
    };
}

}  // namespace content
