/*
 * Polls the image on each fixed step; with none set, the object stays shown.
 */
#include "game/run/hero/AutoDisableMe.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"

namespace game {

void AutoDisableMe::FixedUpdate() {
    if (imageCheck && imageCheck->sprite().texture)
        gameObject().SetActive(false);
}

}  // namespace game
