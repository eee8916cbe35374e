/*
 * Compares the track's scene number with the one last applied, after the frame's updates, and on a
 * change writes that scene's colours to the render settings. Sky, sun, camera, backdrop and height
 * fog are each optional and are left out when absent.
 */
#include "content/scenes/SceneLook.h"

#include "engine/core/GameObject.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/Material.h"
#include "engine/render/RenderSettings.h"
#include "game/run/track/ChangeHeightFog.h"
#include "game/run/track/TerrainController.h"

namespace content {

void SceneLook::Apply(int scene) {
    // Returns before applied_ changes, so the old look stays and LateUpdate asks again next frame.
    if (scene < 0 || scene >= static_cast<int>(looks.size()))
        return;
    applied_ = scene;
    const TrackLook& look = looks[static_cast<std::size_t>(scene)];
    if (sky) {
        sky->SetColor("_Color", look.skyTop);
        sky->SetColor("_HorizonColor", look.skyHorizon);
    }
    engine::RenderSettings::SetFogColor(look.fog);
    engine::RenderSettings::SetAmbientLight(look.ambient);
    if (sun) {
        sun->color = look.sun;
        sun->intensity = look.sunIntensity;
    }
    if (auto* camera = gameObject().GetComponent<engine::Camera>())
        camera->backgroundColor = look.skyHorizon;
    // The backdrop melts into the horizon; the height fog fades it from this colour.
    const engine::Color far = engine::Color::Lerp(look.fog, look.buildings.front(), 0.3f);
    // This colour is 70% fog and 30% the first building colour, so a look needs at least one
    // building colour.
    if (backdrop)
        backdrop->SetColor("_Color", far);
    if (heightFog)
        heightFog->colorOrigin = far;
}

void SceneLook::LateUpdate() {
    if (track && track->indexScenesNow != applied_)
        Apply(track->indexScenesNow);
}

}  // namespace content
