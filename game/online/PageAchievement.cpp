#include "game/online/PageAchievement.h"

namespace game {

// Filled by the leaderboard pages code.
void PageAchievement::CallStart() {}

}  // namespace game
