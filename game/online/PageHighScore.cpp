#include "game/online/PageHighScore.h"

namespace game {

// Filled by the leaderboard pages code.
void PageHighScore::CallStart() {}

}  // namespace game
