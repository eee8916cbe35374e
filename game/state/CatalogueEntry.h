#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Prefab.h"
#include "engine/ui/Sprite.h"

namespace game {

/// One hero of the catalogue: what the pages read about it, and the builder of its model.
/// A copy of `prefab` carries a HeroController with the same catalogue fields.
struct HeroEntry {
    std::string idHero = "001";
    std::string codeBody = "N01";
    int costHero = 0;
    int noteHero = 0;
    engine::Sprite iconSale;
    engine::Prefab prefab;
    /// The hero's figure alone, posed: dizzy after a crash, cheering after a won race, slumped
    /// after a lost one (what result pages show).
    engine::Prefab modelIdelStun, modelIdelWin, modelIdelLose;
};

/// One board of the catalogue; a copy of `prefab` is the board model itself.
struct SkisEntry {
    std::string idSkis = "001";
    int costSkis = 0;
    int noteSkis = 0;
    engine::Sprite iconSale;
    engine::Prefab prefab;
};

/// The entry with that code, or null.
const HeroEntry* FindHeroEntry(const std::vector<HeroEntry>& list, std::string_view code);
const SkisEntry* FindSkisEntry(const std::vector<SkisEntry>& list, std::string_view code);
/// The list position of that code, or -1.
int IndexHeroEntry(const std::vector<HeroEntry>& list, std::string_view code);
int IndexSkisEntry(const std::vector<SkisEntry>& list, std::string_view code);

}  // namespace game
