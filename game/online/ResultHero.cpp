/*
 * Places the player's chosen hero on a result page in a running, idle or stunned pose, and takes
 * it away again. The three Place methods share Copy, which creates the model under the page's
 * container, puts it on the page layer and prepares its controller; each then starts its own clip.
 * They return null when no hero could be created. The caller keeps the returned object and hands
 * it to Remove before placing another.
 */
#include "game/online/ResultHero.h"

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "game/run/hero/HeroController.h"
#include "game/run/hero/ShadowFixed.h"
#include "game/state/CatalogueEntry.h"
#include "game/state/Modules.h"

namespace game {

namespace {

constexpr const char* kPageLayer = "TKW-Page";

engine::Prefab HeroPrefab() {
    const HeroEntry* entry = ResultHero::Chosen();
    return entry ? entry->prefab : engine::Prefab{};
}

// Gives two results, because the model may exist without a HeroController: the controller is
// returned and the object goes out through made. Callers return made in either case, so the page
// can still remove a model that has no controller.
HeroController* Copy(engine::GameObject& container, engine::Vector3 point,
                     engine::Vector3 eulerDegrees, int showMenu, engine::GameObject** made) {
    *made = nullptr;
    const engine::Prefab prefab = HeroPrefab();
    if (!prefab)
        return nullptr;
    engine::GameObject* copy = container.scene().Instantiate(prefab, &container, point,
                                                             engine::EulerDegrees(eulerDegrees));
    *made = copy;
    Modules::SetLayer(copy, kPageLayer, true);
    auto* hero = copy->GetComponent<HeroController>();
    if (hero)
        hero->SetupShowMenu(showMenu);
    return hero;
}

}  // namespace

// The result is null when no entry matches codeHeroUse; HeroPrefab then yields an empty prefab and
// nothing is placed.
const HeroEntry* ResultHero::Chosen() {
    return FindHeroEntry(Modules::listHeroUse, Modules::codeHeroUse);
}

engine::GameObject* ResultHero::PlaceRunning(engine::GameObject& container, engine::Vector3 point,
                                             engine::Vector3 eulerDegrees) {
    engine::GameObject* made = nullptr;
    if (HeroController* hero = Copy(container, point, eulerDegrees, 1, &made))
        hero->CallAniMenu(hero->aniRunNormal, 1, true);
    return made;
}

engine::GameObject* ResultHero::PlaceIdle(engine::GameObject& container, engine::Vector3 point) {
    engine::GameObject* made = nullptr;
    if (HeroController* hero = Copy(container, point, engine::Vector3(0, 180, 0), 2, &made))
        hero->CallAniMenu(hero->aniIdleMenu, 1, true);
    return made;
}

engine::GameObject* ResultHero::PlaceStunned(engine::GameObject& container, engine::Vector3 point) {
    engine::GameObject* made = nullptr;
    HeroController* hero = Copy(container, point, engine::Vector3(0, 180, 0), 2, &made);
    if (!hero)
        return made;
    // The hero's own stunned pose when it has one, else its startled clip.
    const HeroEntry* entry = Chosen();
    // The ordinary copy already exists at this point. If the entry has a stunned model, that one
    // takes its place and the first copy is removed, so the page holds a single hero.
    if (const engine::Prefab stunned = entry ? entry->modelIdelStun : engine::Prefab{}) {
        engine::GameObject* copy = container.scene().Instantiate(
            stunned, &container, point, engine::EulerDegrees(engine::Vector3(0, 180, 0)));
        Modules::SetLayer(copy, kPageLayer, true);
        Remove(made);
        return copy;
    }
    hero->CallAniMenu(hero->aniOhNoMenu, 1, true);
    return made;
}

// Accepts null, so pages can pass their reference before any hero was placed. The shadow is
// removed while its component is still there to do it. The object is hidden first, so it is out of
// sight whenever the destruction takes effect. Callers must clear or replace their own reference.
void ResultHero::Remove(engine::GameObject* hero) {
    if (!hero)
        return;
    if (auto* shadow = hero->GetComponent<ShadowFixed>())
        shadow->RemoveShadow();
    hero->SetActive(false);
    hero->scene().Destroy(hero);
}

}  // namespace game
