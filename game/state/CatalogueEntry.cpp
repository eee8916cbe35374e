/*
 * Looks up heroes and boards by code with one linear search shared by both catalogues. The Index
 * functions return a position, which the Find functions turn into a pointer.
 */
#include "game/state/CatalogueEntry.h"

namespace game {
namespace {

template <class Entry, class Code>
int IndexOf(const std::vector<Entry>& list, std::string_view code, Code codeOf) {
    // The first match wins if a code occurs twice; an empty list gives -1.
    for (std::size_t i = 0; i < list.size(); ++i) {
        if (codeOf(list[i]) == code)
            return static_cast<int>(i);
    }
    return -1;
}

}  // namespace

int IndexHeroEntry(const std::vector<HeroEntry>& list, std::string_view code) {
    return IndexOf(list, code, [](const HeroEntry& e) -> const std::string& { return e.idHero; });
}

int IndexSkisEntry(const std::vector<SkisEntry>& list, std::string_view code) {
    return IndexOf(list, code, [](const SkisEntry& e) -> const std::string& { return e.idSkis; });
}

const HeroEntry* FindHeroEntry(const std::vector<HeroEntry>& list, std::string_view code) {
    const int i = IndexHeroEntry(list, code);
    // Points into the caller's list, so it is valid only until that list is changed or destroyed.
    return i < 0 ? nullptr : &list[static_cast<std::size_t>(i)];
}

const SkisEntry* FindSkisEntry(const std::vector<SkisEntry>& list, std::string_view code) {
    const int i = IndexSkisEntry(list, code);
    return i < 0 ? nullptr : &list[static_cast<std::size_t>(i)];
}

}  // namespace game
