#include "game/progression/PageOpenMysteryBox.h"

namespace game {

// Filled by the mystery box code.
void PageOpenMysteryBox::CallStart() {}

}  // namespace game
