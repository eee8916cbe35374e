#include "game/run/track/EnemyController.h"

namespace game {

// Filled by the chaser code.
void EnemyController::ReStart(bool /*firstStart*/) {}

}  // namespace game
