#include "content/hero/CharacterCatalogue.h"

#include "content/hero/HeroBuilder.h"
#include "content/hero/HeroFigure.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "game/Game.h"
#include "game/progression/ListCharacterUse.h"
#include "game/progression/SkisController.h"
#include "game/state/ModelTemplate.h"

namespace content {

namespace {

// A template is built once, kept hidden (its components never wake) and copied from its builder.
engine::GameObject* Template(engine::Scene& scene, engine::GameObject* shelf,
                             const engine::Prefab& prefab) {
    engine::GameObject* object = scene.Instantiate(prefab, shelf);
    object->AddComponent<game::ModelTemplate>()->prefab = prefab;
    return object;
}

}  // namespace

void BuildCharacterCatalogue(engine::Scene& scene) {
    game::RegisterLayers();
    engine::Scene::BuildScope scope(scene);  // the catalogue wakes once it is filled
    engine::GameObject* list = scene.CreateGameObject("ListCharacterUse");
    engine::GameObject* shelf = scene.CreateGameObject("Templates", list);
    shelf->SetActive(false);
    auto* catalogue = list->AddComponent<game::ListCharacterUse>();
    catalogue->listHeroUse.push_back(Template(scene, shelf, HeroPrefab()));
    engine::GameObject* board = Template(scene, shelf, HeroBoardPrefab());
    board->AddComponent<game::SkisController>()->idSkis = "001";
    catalogue->listSkisUse.push_back(board);
}

}  // namespace content
