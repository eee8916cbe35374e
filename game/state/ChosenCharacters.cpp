/*
 * Checks the saved hero and board against the catalogue and the unlocked lists, and repairs what
 * does not fit. The starting code is restored to both lists first, so the fallback that follows
 * lands on an unlocked code.
 */
#include "game/state/ChosenCharacters.h"

#include <algorithm>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "game/state/Modules.h"

namespace game {
namespace {

constexpr const char* kStartCode = "001";

bool Unlocked(const std::vector<std::string>& list, const std::string& code) {
    return std::find(list.begin(), list.end(), code) != list.end();
}

// A damaged save may have lost the starting code from its list.
void KeepStartUnlocked(std::vector<std::string>& list, void (*save)()) {
    if (Unlocked(list, kStartCode))
        return;
    list.insert(list.begin(), kStartCode);
    save();
}

void FallBack(std::string& code, bool known, const std::vector<std::string>& unlocked,
              void (*save)(), const char* what) {
    // Both conditions must hold: a saved "007" that is in the catalogue but not unlocked still
    // becomes "001".
    if (known && Unlocked(unlocked, code))
        return;
    engine::Log::Warn("heroes: saved ", what, " \"", code, "\" is not owned; ", kStartCode,
                      " instead");
    code = kStartCode;
    save();
}

}  // namespace

void CheckChosenCharacters() {
    // Against an empty catalogue every code would look unknown, and a valid saved choice would be
    // overwritten.
    if (Modules::listHeroUse.empty() || Modules::listSkisUse.empty())
        return;
    KeepStartUnlocked(Modules::listHeroUnlock, &Modules::SaveListHeroUnlock);
    KeepStartUnlocked(Modules::listSkisUnlock, &Modules::SaveListSkisUnlock);
    FallBack(Modules::codeHeroUse, FindHeroEntry(Modules::listHeroUse, Modules::codeHeroUse),
             Modules::listHeroUnlock, &Modules::SaveBodyHero, "hero");
    FallBack(Modules::codeSkisUse, FindSkisEntry(Modules::listSkisUse, Modules::codeSkisUse),
             Modules::listSkisUnlock, &Modules::SaveSkisHero, "board");
}

}  // namespace game
