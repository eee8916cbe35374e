/*
 * Fills the static hook slots of the hero, item, track and Modules classes with small functions
 * that forward calls between those layers. Functions aimed at the track or the fog look their
 * component up on the object named MainCamera at each call instead of keeping a pointer, so
 * installing needs no scene objects. When the target is missing, the call does nothing or gives a
 * neutral answer.
 */
#include "game/run/track/TrackWiring.h"

#include "engine/core/GameObject.h"
#include "game/run/hero/HeroController.h"
#include "game/run/hero/HighItemsController.h"
#include "game/run/hero/ItemInformation.h"
#include "game/run/track/BarrierController.h"
#include "game/run/track/BonusRoadDown.h"
#include "game/run/track/ChangeHeightFog.h"
#include "game/run/track/TerrainController.h"
#include "game/state/Modules.h"

namespace game {

namespace {

// The pointer is borrowed and is null when either the camera or the component is missing, so each
// caller tests it first.
template <class T>
T* OnMainCamera() {
    engine::GameObject* camera = engine::GameObject::Find("MainCamera");
    return camera ? camera->GetComponent<T>() : nullptr;
}

}  // namespace

void InstallTrackHooks() {
    ItemInformation::startBarrier = [](engine::GameObject& object) {
        auto* barrier = object.GetComponent<BarrierController>();
        if (barrier)
            barrier->CallStart();
        // Reports whether the object carries a BarrierController, so the caller can tell a started
        // barrier from an object without one.
        return barrier != nullptr;
    };
    HighItemsController::lastSegment = []() -> engine::GameObject* {
        auto* track = OnMainCamera<TerrainController>();
        // Calling back() on an empty vector or list is undefined, so emptiness is tested before
        // the last entry itself.
        if (!track || track->listShowTerrain.empty() || !track->listShowTerrain.back())
            return nullptr;
        return track->listShowTerrain.back().get();
    };
    Modules::hooks.updateIndexRunTerrain = TerrainController::StoreResumePoint;
    TerrainController::hooks.groundNear = [] {
        auto* hero = Modules::mainCharacter ? Modules::mainCharacter->GetComponent<HeroController>()
                                            : nullptr;
        return hero ? hero->GetGroundNear() : 0.0f;
    };
    TerrainController::hooks.showMessageBonusRoad = Modules::ShowMessageBonusRoad;
    HeroController::hooks.setNewScene = [](int indexScene) {
        if (auto* track = OnMainCamera<TerrainController>())
            track->SetNewScene(indexScene);
    };
    HeroController::hooks.setBonusScene = [] {
        if (auto* track = OnMainCamera<TerrainController>())
            track->SetBonusScene();
    };
    HeroController::hooks.resetTerrain = [] {
        if (auto* track = OnMainCamera<TerrainController>())
            track->ResetTerrain();
    };
    // Has three outcomes: the trap status of the road found, or nullopt when no BonusRoadDown is
    // found.
    HeroController::hooks.statusTrapOf = [](engine::GameObject& object) -> std::optional<bool> {
        if (const auto* road = object.GetComponentInParent<BonusRoadDown>())
            return road->GetStatusTrap();
        return std::nullopt;
    };
    HeroController::hooks.heightFog = [](bool enable) {
        auto* fog = OnMainCamera<ChangeHeightFog>();
        if (!fog)
            return;
        // Switching off resets the fog values first; switching on leaves them as they are.
        if (!enable)
            fog->ResetValue();
        fog->SetEnabled(enable);
    };
}

}  // namespace game
