/*
 * Computes the sky angle from total elapsed time, so frame rate doesn't affect the turning speed.
 */
#include "game/run/track/RotateSkyBox.h"

#include "engine/core/Time.h"
#include "engine/render/Material.h"
#include "game/state/Modules.h"

namespace game {

void RotateSkyBox::Update() {
    if (Modules::reducedEffect > 1 || !myMatSky)
        return;
    myMatSky->SetFloat("_Rotation", static_cast<float>(engine::Time::time()) * speed);
}

}  // namespace game
