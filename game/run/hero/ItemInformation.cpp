/*
 * Runs an item spot from placement to disappearance. CallStart checks the run state and rolls the
 * chance, then either hides the spot, hands over to its alternative through ShowOther, or sets
 * startNow. From then on FixedUpdate spins the model, hides the spot once it is far enough behind,
 * and reveals coins and high items whose children CallStart had hidden. A magnet pull takes over
 * through MoveToMagnet, which calls ResetItem when it ends.
 */
#include "game/run/hero/ItemInformation.h"

#include <algorithm>
#include <string>

#include "engine/core/Random.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/ui/Text.h"
#include "game/run/hero/HighItemsController.h"
#include "game/run/hero/MoveToMagnet.h"
#include "game/state/ModelTemplate.h"
#include "game/state/Modules.h"

namespace game {

using engine::GameObject;

namespace {

bool Flight() {
    return Modules::useRocket || Modules::useCable;
}

}  // namespace

// The count goes up even when there is no text to show it.
void CountCoinPlayer() {
    Modules::coinPlayer += 1;
    if (Modules::textCoinPlay)
        Modules::textCoinPlay->SetText(std::to_string(Modules::coinPlayer));
}

// Whether the run state lets the spot offer its item at all.
bool ItemInformation::OfferedNow() const {
    const float z = transform().position().z;
    const bool farEnough = z > Modules::rangeTakeOff;
    switch (Modules::statusGame) {
        case StatusGame::play:
            return true;
        case StatusGame::bonusEffect:
            // An active bonus lifts the distance rule; otherwise the spot must lie beyond
            // rangeTakeOff, as in the menu.
            return Modules::useBonus || farEnough;
        case StatusGame::flyScene:
        case StatusGame::menu:
        case StatusGame::start:
            return farEnough;
        default:
            return false;
    }
}

// Objects are switched on before they are started, because CallStart may switch them off again.
// Alternatives can chain: a started spot that fails its own roll passes on to its own objectOther.
void ItemInformation::StartOther(GameObject& other) {
    other.SetActive(true);
    // The hook is tested first because calling an empty std::function throws.
    if (startBarrier && startBarrier(other))
        return;
    if (auto* item = other.GetComponent<ItemInformation>()) {
        item->CallStart();
        return;
    }
    for (engine::Transform* child : other.transform().children()) {
        child->gameObject().SetActive(true);
        if (auto* childItem = child->gameObject().GetComponent<ItemInformation>())
            childItem->CallStart();
    }
}

void ItemInformation::ShowOther() {
    if (objectOther)
        StartOther(*objectOther);
    gameObject().SetActive(false);
}

// Mission and letter spots carry the model of what they stand for; false when a letter spot
// has no letter left to offer.
bool ItemInformation::PrepareModel() {
    const engine::GameObject* model = nullptr;
    if (typeItem == TypeItems::challenge) {
        // The number of letters taken is also the index of the next one: with two collected, index
        // 2 offers the third letter.
        const std::size_t taken = Modules::listTextColect.size();
        if (taken >= Modules::listTextRequire.size())
            return false;
        valueText = Modules::listTextRequire[taken];
        indexText = static_cast<int>(taken);
        const auto record =
            std::find_if(Modules::listChallenge.begin(), Modules::listChallenge.end(),
                         [this](const ListChallengeClass& entry) { return entry.value == valueText; });
        if (record == Modules::listChallenge.end())
            return false;
        model = record->model.get();
    } else {
        // An index out of range leaves model null but still returns true, so a mission spot starts
        // even without a model from the list.
        const int index = Modules::indexItemMissions;
        if (index >= 0 && index < static_cast<int>(Modules::listMissions.size()))
            model = Modules::listMissions[index].model.get();
    }
    // The spot is started again and again, so the model from last time must go or they would pile
    // up.
    if (meshShow) {
        meshShow->SetActive(false);
        scene().Destroy(meshShow.get());
        meshShow.reset();
    }
    // Catalogue models carry the builder they were made with; one without it shows nothing.
    if (const engine::Prefab prefab = ModelTemplate::Of(model))
        meshShow = scene().Instantiate(prefab, &gameObject(), engine::Vector3(0, 0, 0));
    return true;
}

void ItemInformation::CallStart() {
    // During a rocket or cable flight only high spots start. The jumper does not count as Flight
    // here, so low spots still start with it.
    if (Modules::GuideActive() || !OfferedNow() || (Flight() && !heightItem)) {
        gameObject().SetActive(false);
        return;
    }
    if ((typeItem == TypeItems::missions && Modules::dataMissionsUse.empty()) ||
        (typeItem == TypeItems::challenge && Modules::dataChallengeUse.empty())) {
        gameObject().SetActive(false);
        return;
    }
    // The roll gives 0 to 99: percentShow 100 always shows the item, 0 never does, and 30 shows it
    // for rolls 0 to 29.
    if (engine::Random::Range(0, 100) >= percentShow) {
        ShowOther();
        return;
    }
    // The children stay hidden until UpdateShowItems finds the spot within range.
    if (typeItem == TypeItems::coin || heightItem) {
        ShowChildren(false);
        checkShowItems = true;
    }
    if ((typeItem == TypeItems::challenge || typeItem == TypeItems::missions) && !PrepareModel()) {
        gameObject().SetActive(false);
        return;
    }
    // Set only after every check has passed, since FixedUpdate does nothing for the spot without
    // it.
    startNow = true;
}

void ItemInformation::ResetItem() {
    startNow = false;
    if (meshShow)
        meshShow->transform().SetRotation(engine::Quaternion(1, 0, 0, 0));
}

// The first child can speak for the rest because ShowChildren switches them all together.
bool ItemInformation::IsRevealed() const {
    const auto& children = transform().children();
    return !children.empty() && children.front()->gameObject().activeSelf();
}

// This includes a flash that PlayEffectCoin left under the coin. Hiding it makes it free for the
// pool again.
void ItemInformation::ShowChildren(bool show) {
    for (engine::Transform* child : transform().children())
        child->gameObject().SetActive(show);
}

void ItemInformation::FixedUpdate() {
    if (!startNow)
        return;
    if (meshShow && meshShow->activeInHierarchy())
        meshShow->transform().Rotate(
            engine::Vector3(0, speedRotate * engine::Time::fixedDeltaTime(), 0));
    // Being passed counts only during play; in other states the spot stays active wherever it is.
    if (Modules::statusGame == StatusGame::play &&
        transform().position().z <= -Modules::rangeHireBack) {
        gameObject().SetActive(false);
        return;
    }
    if (typeItem == TypeItems::coin || heightItem)
        UpdateShowItems();
}

// Each early return leaves checkShowItems set, so the reveal is only put off and is tried again on
// the next step.
void ItemInformation::UpdateShowItems() {
    if (!checkShowItems || gameObject().GetComponent<MoveToMagnet>())
        return;
    if (!heightItem && Flight())
        return;
    if (heightItem && !Modules::useJumper && !Flight())
        return;
    const float z = transform().position().z;
    const float heroZ = Modules::mainCharacter ? Modules::mainCharacter->transform().position().z : 0;
    // The reveal needs heroZ < z <= rangeShowCoin, so an item the hero has already passed stays
    // hidden. Without a hero, 0 stands in for heroZ.
    if (z > Modules::rangeShowCoin || z <= heroZ)
        return;
    // The flash is optional: at reducedEffect 2 or more, or without the pool, the children still
    // appear.
    if (Modules::reducedEffect < 2 && Modules::statusGame == StatusGame::play &&
        Modules::poolOthers) {
        if (auto* pool = Modules::poolOthers->GetComponent<HighItemsController>())
            pool->PlayEffectCoin(gameObject());
    }
    ShowChildren(true);
    checkShowItems = false;
}

}  // namespace game
