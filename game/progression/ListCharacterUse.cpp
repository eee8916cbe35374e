#include "game/progression/ListCharacterUse.h"

#include "game/state/Modules.h"

namespace game {

// Published on waking so the main page finds the catalogue when it builds its first menu.
void ListCharacterUse::Awake() {
    Modules::listHeroUse = listHeroUse;
    Modules::listSkisUse = listSkisUse;
}

}  // namespace game
