#include "game/run/hero/HighItemsController.h"

namespace game {

// Filled by the collectibles code.
void HighItemsController::ResetAllItems() {}

}  // namespace game
