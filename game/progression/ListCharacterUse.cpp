#include "game/progression/ListCharacterUse.h"

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "game/state/ChosenCharacters.h"
#include "game/state/Modules.h"

namespace game {

// Published on waking so the main page finds the catalogue when it builds its first menu.
void ListCharacterUse::Awake() {
    scene().DontDestroyOnLoad(&gameObject());
    Modules::listHeroUse = listHeroUse;
    Modules::listSkisUse = listSkisUse;
    CheckChosenCharacters();
}

}  // namespace game
