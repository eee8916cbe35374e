#include "game/online/LoadListEnemy.h"

namespace game {

// Filled by the score-server code.
void LoadListEnemy::CallStart() {}

}  // namespace game
