#include "game/services/ADSController.h"

namespace game {

// Filled by the advertising code.
void ADSController::ShowInterstitial() {}

}  // namespace game
