/*
 * Turns the hero and board rows into catalogue entries and hands both lists to a single
 * ListCharacterUse component. The entries hold templates, so the figures and boards themselves are
 * built only when a template is run.
 */
#include "content/hero/CharacterCatalogue.h"

#include "content/data/CatalogueData.h"
#include "content/hero/BoardModels.h"
#include "content/hero/HeroBuilder.h"
#include "content/ui/IconArt.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "game/progression/ListCharacterUse.h"
#include "game/state/Modules.h"

namespace content {

std::vector<game::HeroEntry> HeroEntries() {
    std::vector<game::HeroEntry> list;
    for (const HeroRow& row : HeroRows()) {
        list.push_back({row.code, row.body, row.price, row.note,
                        row.badge ? IconArt::SaleBadge() : engine::Sprite{}, HeroPrefab(row),
                        HeroMoodPrefab(row, HeroMood::stun), HeroMoodPrefab(row, HeroMood::win),
                        HeroMoodPrefab(row, HeroMood::lose)});
    }
    return list;
}

std::vector<game::SkisEntry> SkisEntries() {
    std::vector<game::SkisEntry> list;
    for (const BoardRow& row : BoardRows()) {
        list.push_back({row.code, row.price, row.note,
                        row.badge ? IconArt::SaleBadge() : engine::Sprite{}, BoardPrefab(row)});
    }
    return list;
}

void BuildCharacterCatalogue(engine::Scene& scene) {
    // A filled hero list marks the catalogue as published, so calling this for every scene is
    // harmless. The board list is not consulted.
    if (!game::Modules::listHeroUse.empty())
        return;
    // The scope must open before the component is added and last until both lists are assigned.
    engine::Scene::BuildScope scope(scene);  // the catalogue wakes once it is filled
    engine::GameObject* list = scene.CreateGameObject("ListCharacterUse");
    auto* catalogue = list->AddComponent<game::ListCharacterUse>();
    catalogue->listHeroUse = HeroEntries();
    catalogue->listSkisUse = SkisEntries();
}

}  // namespace content
