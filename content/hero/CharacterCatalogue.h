#pragma once

#include <vector>

#include "game/state/CatalogueEntry.h"

namespace engine {
class Scene;
}

namespace content {

/// The catalogue entries of content/data/heroes.json and boards.json, in list order.
std::vector<game::HeroEntry> HeroEntries();
std::vector<game::SkisEntry> SkisEntries();

/// A `ListCharacterUse` holding both lists, which publishes them when it wakes and outlives the
/// scene. Built once per program run: nothing happens when the catalogue is already published.
void BuildCharacterCatalogue(engine::Scene& scene);

}  // namespace content
