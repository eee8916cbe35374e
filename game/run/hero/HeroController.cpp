#include "game/run/hero/HeroController.h"

namespace game {

// Filled by the hero and power-up code.
void HeroController::ResetItemUse() {}
void HeroController::ReStart() {}

}  // namespace game
