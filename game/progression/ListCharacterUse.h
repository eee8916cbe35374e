#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "game/state/CatalogueEntry.h"

namespace game {

/// The hero and board catalogue, published to Modules when it wakes. Kept across scene changes.
class ListCharacterUse : public engine::Component {
public:
    std::vector<HeroEntry> listHeroUse;
    std::vector<SkisEntry> listSkisUse;

    void Awake() override;
};

}  // namespace game
