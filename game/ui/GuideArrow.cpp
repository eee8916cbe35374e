/*
 * On each late update the object's z angle picks one of four sprites, which is set when its
 * texture differs from the one shown.
 */
#include "game/ui/GuideArrow.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/Image.h"

namespace game {

int GuideArrow::QuarterTurn(float degrees) {
    const int quarters = static_cast<int>(std::lround(degrees / 90.0f));
    // Lifts negative turns: -90 gives -1, then 3.
    return ((quarters % 4) + 4) % 4;
}

void GuideArrow::LateUpdate() {
    auto* image = gameObject().GetComponent<engine::Image>();
    if (!image)
        return;
    const engine::Sprite& wanted = turns[QuarterTurn(transform().localEulerAngles().z)];
    if (image->sprite().texture != wanted.texture)
        image->SetSprite(wanted);
}

}  // namespace game
