#include "game/progression/PageConstructHero.h"

namespace game {

// Filled by the heroes and boards page code.
void PageConstructHero::CallStart() {}

}  // namespace game
