/*
 * Derives fog distances and backdrop opacity from the hero's height on each physics step of the
 * flight scene. Nothing accumulates, so ApplyHeight may be called with heights in any order;
 * ResetValue has to restore the normal look, since leaving the flight scene merely stops the
 * updates.
 */
#include "game/run/track/ChangeHeightFog.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/render/Material.h"
#include "engine/render/RenderSettings.h"
#include "game/state/Modules.h"

namespace game {

void ChangeHeightFog::FixedUpdate() {
    if (!Modules::mainCharacter || Modules::statusGame != StatusGame::flyScene)
        return;
    ApplyHeight(Modules::mainCharacter->transform().position().y);
}

void ChangeHeightFog::ApplyHeight(float height) {
    // A zero maxHeight would divide by zero; treat it as "thinnest at once".
    const float r = maxHeight > 0 ? height / maxHeight : 1.0f;
    // With the defaults, height 25 gives r 0.5: fog from 35 to 65 and backdrop alpha 0.5.
    engine::RenderSettings::SetFogStartDistance(
        std::max(fogMinValue.x, fogOrigin.x - r * fogOrigin.x));
    engine::RenderSettings::SetFogEndDistance(
        std::max(fogMinValue.y, fogOrigin.y - r * fogOrigin.y));
    if (matBGFakeCity)
        matBGFakeCity->SetColor("_Color", engine::Color(colorOrigin.r, colorOrigin.g, colorOrigin.b,
                                                        std::max(0.0f, 1 - r)));
}

void ChangeHeightFog::ResetValue() {
    engine::RenderSettings::SetFogStartDistance(fogOrigin.x);
    engine::RenderSettings::SetFogEndDistance(fogOrigin.y);
    if (matBGFakeCity)
        matBGFakeCity->SetColor("_Color", colorOrigin);
}

}  // namespace game
