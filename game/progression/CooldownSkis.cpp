/*
 * Supplies what the shared cooldown dialog needs for boards: title and info tables, the live
 * counter in Modules by reference, and the call that saves it.
 */
#include "game/progression/CooldownSkis.h"

#include "game/state/Modules.h"
#include "game/ui/languages/AllLanguages.h"

namespace game {

const std::vector<std::string>& CooldownSkis::TitleText() const {
    return AllLanguages::menuGetHoverboard;
}

const std::vector<std::string>& CooldownSkis::InfoText() const {
    return AllLanguages::menuNoteHoverboard;
}

int& CooldownSkis::Counter() const {
    return Modules::totalSkis;
}

void CooldownSkis::SaveCounter() const {
    Modules::SaveSkis();
}

}  // namespace game
