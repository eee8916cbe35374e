/*
 * Lays a row of coins high above the track while the jumper, rocket or cable is in use, and lends
 * out pickup effects from pools. FixedUpdate measures from the coin placed last, takes a hidden
 * one from the pool and hands it to Place, which starts its ItemInformation and hangs it on the
 * last segment. After a random number of coins the row moves over by one lane, and once per
 * stretch items may appear in the other lanes. Nothing is placed outside the play state.
 */
#include "game/run/hero/HighItemsController.h"

#include <algorithm>

#include "engine/core/Mathf.h"
#include "engine/core/Random.h"
#include "engine/core/Scene.h"
#include "engine/core/Transform.h"
#include "engine/particles/ParticleSystem.h"
#include "game/run/hero/ItemInformation.h"
#include "game/run/hero/PlayParticle.h"
#include "game/state/Modules.h"

namespace game {

using engine::GameObject;

namespace {

bool Hidden(const engine::Ref<GameObject>& object) {
    return object && !object->activeSelf();
}

// Plays the first free effect at the point. When no entry is free the pickup goes without one; a
// running effect is not cut short.
void PlayFromPool(const HighItemsController::ObjectList& pool, const engine::Vector3& point,
                  bool isCoins) {
    for (const auto& entry : pool) {
        auto* effect = entry ? entry->GetComponent<PlayParticle>() : nullptr;
        if (!effect || effect->IsPlay())
            continue;
        entry->transform().SetPosition(point);
        effect->Play(isCoins);
        return;
    }
}

}  // namespace

void HighItemsController::Awake() {
    scene().DontDestroyOnLoad(&gameObject());
}

// Being inactive is what marks an entry as free, so switching it off is enough. The objects stay
// under their segment until Place moves them.
void HighItemsController::ResetAllItems() {
    for (const ObjectList* list : {&listCoins, &listItems}) {
        for (const auto& entry : *list) {
            if (entry)
                entry->SetActive(false);
        }
    }
}

void HighItemsController::PlayEffectCoin(GameObject& parent) {
    for (const auto& entry : listParCoins) {
        auto* particles = entry ? entry->GetComponent<engine::ParticleSystem>() : nullptr;
        // A flash that went away with its coin is free again, whatever it was doing.
        if (!particles || (particles->IsPlaying() && entry->activeInHierarchy()))
            continue;
        // A reclaimed flash may still hold particles from its last coin, so it is emptied before
        // it moves to the new one.
        particles->Stop();
        particles->Clear();
        entry->SetActive(true);
        entry->transform().SetParent(&parent.transform(), false);
        entry->transform().SetLocalPosition(engine::Vector3(0, 0, 0));
        particles->Play();
        return;
    }
}

void HighItemsController::PlayEffectEatCoins(const engine::Vector3& pointShow) {
    PlayFromPool(listParEatCoins, pointShow, true);
}

void HighItemsController::PlayEffectEatItems(const engine::Vector3& pointShow) {
    PlayFromPool(listParEatItems, pointShow, false);
}

// The item must be active before CallStart, which may switch it off again. It is detached before
// its world position is set and tied to the segment afterwards.
void HighItemsController::Place(GameObject& item, float x) {
    item.SetActive(true);
    item.transform().SetParent(nullptr, false);
    item.transform().SetPosition(engine::Vector3(x, heighItems, farMaxItems));
    if (auto* info = item.GetComponent<ItemInformation>())
        info->CallStart();
    if (GameObject* segment = lastSegment ? lastSegment() : nullptr)
        item.transform().SetParent(&segment->transform(), true);
}

void HighItemsController::FixedUpdate() {
    if (Modules::statusGame != StatusGame::play)
        return;
    if (!Modules::useJumper && !Modules::useRocket && !Modules::useCable) {
        // The latch makes the reset run once when a flight ends instead of on every step.
        if (!lockAllItem) {
            ResetAllItems();
            lockAllItem = true;
        }
        return;
    }
    lockAllItem = false;
    if (listCoins.empty())
        return;
    oldIndexCoins = std::clamp(oldIndexCoins, 0, static_cast<int>(listCoins.size()) - 1);
    const auto& last = listCoins[oldIndexCoins];
    if (!last)
        return;
    // A hidden last coin gives no position to measure from, so the row starts afresh with that
    // same coin.
    if (!last->activeSelf()) {
        Place(*last, indexLane * 5.0f);
        NewStretch();
        return;
    }
    // With the defaults the next coin waits until the last one is at z 45 (50 - 5) or nearer,
    // which sets the gap between coins.
    if (last->transform().position().z > farMaxItems - distance)
        return;
    const auto next = std::find_if(listCoins.begin(), listCoins.end(), Hidden);
    if (next == listCoins.end())
        return;
    float x = indexLane * 5.0f;
    // The first coin after a lane change sits halfway: going from lane 0 to 1, or from 1 to 0, x
    // is 2.5.
    if (oldLane != indexLane) {
        x = 2.5f * static_cast<float>(indexLane != 0 ? indexLane : oldLane);
        oldLane = indexLane;
    }
    Place(**next, x);
    oldIndexCoins = static_cast<int>(next - listCoins.begin());
    runCoinLane += 1;
    // With the default 15, 7.5 rounds to the even 8, which every stretch reaches because its total
    // is at least 15.
    const int beside = engine::Mathf::RoundHalfEven(rangeChange.x / 2);
    if (runCoinLane == beside &&
        (engine::Random::Range(0, 100) < percentItems || Modules::useJumper))
        PlaceItemsBeside();
    if (runCoinLane < totalCoinLane)
        return;
    ChangeLane();
    NewStretch();
}

void HighItemsController::PlaceItemsBeside() {
    std::vector<int> candidates;
    for (int i = 0; i < static_cast<int>(listItems.size()); ++i) {
        if (!Hidden(listItems[i]))
            continue;
        const auto* info = listItems[i]->GetComponent<ItemInformation>();
        const bool flightItem = info && (info->typeItem == TypeItems::jetpack ||
                                         info->typeItem == TypeItems::hoverbike);
        if (flightItem && !Modules::useJumper)
            continue;
        candidates.push_back(i);
    }
    const int count = Modules::useJumper ? 2 : 1 + engine::Random::Range(0, 2);
    std::vector<int> lanes;
    // When two are wanted but only one candidate is left, lanes stays empty and nothing is placed.
    // The coin row's own lane is never chosen.
    if (count == 2 && candidates.size() >= 2) {
        if (indexLane == -1)
            lanes = {0, 1};
        else if (indexLane == 1)
            lanes = {0, -1};
        else
            lanes = {-1, 1};
    } else if (count == 1 && !candidates.empty()) {
        if (indexLane != 0)
            lanes = {0};
        else
            lanes = {engine::Random::Range(0, 2) == 0 ? -1 : 1};
    }
    for (int lane : lanes) {
        const int pick = engine::Random::Range(0, static_cast<int>(candidates.size()));
        Place(*listItems[candidates[pick]], lane * 5.0f);
        // Erasing the pick keeps one object from being placed in two lanes.
        candidates.erase(candidates.begin() + pick);
    }
}

// An outer lane leads back to the centre first, so the row never jumps two lanes at once.
void HighItemsController::ChangeLane() {
    oldLane = indexLane;
    if (indexLane != 0)
        indexLane = 0;
    else
        indexLane = engine::Random::Range(0, 2) == 0 ? -1 : 1;
}

// The coin already placed counts as the first, so a total of 15 leaves 14 more before the lane
// changes.
void HighItemsController::NewStretch() {
    totalCoinLane = engine::Random::Range(engine::Mathf::RoundHalfEven(rangeChange.x),
                                          engine::Mathf::RoundHalfEven(rangeChange.y));
    runCoinLane = 1;
}

}  // namespace game
