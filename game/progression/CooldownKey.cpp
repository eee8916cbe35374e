/*
 * Supplies what the shared cooldown dialog needs for keys: title and info tables, the live counter
 * in Modules by reference, and the call that saves it.
 */
#include "game/progression/CooldownKey.h"

#include "game/state/Modules.h"
#include "game/ui/languages/AllLanguages.h"

namespace game {

const std::vector<std::string>& CooldownKey::TitleText() const {
    return AllLanguages::menuGetKeys;
}

const std::vector<std::string>& CooldownKey::InfoText() const {
    return AllLanguages::menuNoteKeys;
}

int& CooldownKey::Counter() const {
    return Modules::totalKey;
}

void CooldownKey::SaveCounter() const {
    Modules::SaveKey();
}

}  // namespace game
