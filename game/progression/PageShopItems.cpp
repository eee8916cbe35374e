#include "game/progression/PageShopItems.h"

namespace game {

// Filled by the shop page code.
void PageShopItems::CallStart() {}

}  // namespace game
