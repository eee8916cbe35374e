#include "game/run/track/BarrierController.h"

namespace game {

// Filled by the track segment code.
void BarrierController::ResetBarrier() {}

}  // namespace game
