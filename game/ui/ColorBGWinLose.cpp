/*
 * Colours the result screen for a win or a loss, on whichever of the material, picture and glow
 * are set.
 */
#include "game/ui/ColorBGWinLose.h"

#include "engine/render/Material.h"
#include "engine/ui/Image.h"

namespace game {

void ColorBGWinLose::SetColor(bool winStatus) {
    if (matBackground)
        matBackground->SetColor(winStatus ? winBackground : loseBackground);
    if (imageBackground) {
        // A copy, so that its alpha can be replaced without changing the stored win or lose
        // colour.
        engine::Color color = winStatus ? winBackground : loseBackground;
        color.a = imageBackground->color().a;  // the backdrop keeps its own see-through
        imageBackground->SetColor(color);
    }
    if (matGlow)
        matGlow->SetColor(winStatus ? winGlow : loseGlow);
}

}  // namespace game
