#include "game/run/hero/ItemInformation.h"

namespace game {

// Filled by the collectibles code.
void ItemInformation::CallStart() {}
void ItemInformation::ResetItem() {}

}  // namespace game
