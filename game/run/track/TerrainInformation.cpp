/*
 * Restores the content of a track segment so that the same instance can be placed again and again.
 * GetStart has to run first: it gathers the entries into a shown and a hidden list and records
 * their local positions, matched by index. Restart then resets them all at once, or only arms a
 * reset that Update carries out through StepReset, a few entries per frame. Either way the hidden
 * entries are put away before the shown ones are brought back.
 */
#include "game/run/track/TerrainInformation.h"

#include <utility>

#include "engine/core/Transform.h"
#include "game/run/hero/ItemInformation.h"
#include "game/run/track/BarrierController.h"
#include "game/state/Modules.h"

namespace game {

namespace {

using engine::GameObject;
using ObjectRef = TerrainInformation::ObjectRef;

void AppendChildren(const GameObject& parent, std::vector<ObjectRef>& out) {
    for (engine::Transform* child : parent.transform().children())
        out.emplace_back(&child->gameObject());
}

// Goes one level deeper than AppendChildren: the groups themselves are not listed, only what is
// inside them.
void AppendGroups(const ObjectRef& groups, std::vector<ObjectRef>& out) {
    if (!groups)
        return;
    for (engine::Transform* group : groups->transform().children())
        AppendChildren(group->gameObject(), out);
}

std::vector<engine::Vector3> LocalPositions(const std::vector<ObjectRef>& list) {
    std::vector<engine::Vector3> out;
    out.reserve(list.size());
    // A missing entry still takes a place, with a zero position, so that both lists keep the same
    // indexes.
    for (const ObjectRef& entry : list)
        out.push_back(entry ? entry->transform().localPosition() : engine::Vector3(0));
    return out;
}

// Approaching barriers come first; each group by its near end.
bool IsApproaching(const GameObject& o) {
    const auto* barrier = o.GetComponent<BarrierController>();
    return barrier && barrier->speedMove < 0;
}

// A barrier's position is its centre, so one at z 20 with length 6 has its near end at 17. Other
// content counts as a point.
float NearEnd(const GameObject& o) {
    if (const auto* barrier = o.GetComponent<BarrierController>())
        return o.transform().localPosition().z - barrier->lengthBarrier / 2;
    return o.transform().localPosition().z;
}

// Sorts in place by exchanging pairs. Missing entries are skipped in the comparison and keep their
// index.
void SortContent(std::vector<ObjectRef>& list) {
    for (std::size_t i = 0; i + 1 < list.size(); ++i) {
        for (std::size_t j = i; j < list.size(); ++j) {
            if (!list[i] || !list[j])
                continue;
            const bool ai = IsApproaching(*list[i]);
            const bool aj = IsApproaching(*list[j]);
            if ((aj && !ai) || (ai == aj && NearEnd(*list[j]) < NearEnd(*list[i])))
                std::swap(list[i], list[j]);
        }
    }
}

}  // namespace

void TerrainInformation::GetStart() {
    listDisplays.clear();
    listInsteads.clear();
    if (containDisplays)
        AppendChildren(*containDisplays, listDisplays);
    if (containInsteads)
        AppendChildren(*containInsteads, listInsteads);
    AppendGroups(coinDisplays, listDisplays);
    AppendGroups(coinInsteads, listInsteads);
    for (const ObjectRef& entry : listObjectChilds) {
        if (!entry)
            continue;
        if (entry->GetComponent<BarrierController>() || entry->GetComponent<ItemInformation>())
            listDisplays.push_back(entry);
        else
            AppendChildren(*entry, listDisplays);
    }
    // Read as the content stands now, so GetStart must run before anything has moved it.
    listOriginPointDisplays = LocalPositions(listDisplays);
    listOriginPointInsteads = LocalPositions(listInsteads);
}

void TerrainInformation::ResetHidden(std::size_t index) {
    if (GameObject* entry = listInsteads[index].get()) {
        entry->SetActive(false);
        entry->transform().SetLocalPosition(listOriginPointInsteads[index]);
    }
}

void TerrainInformation::ResetShown(std::size_t index) {
    if (GameObject* entry = listDisplays[index].get()) {
        // Moved while possibly still hidden, and StartContent comes last, when the entry is in
        // place and active.
        entry->transform().SetLocalPosition(listOriginPointDisplays[index]);
        entry->SetActive(true);
        StartContent(*entry);
    }
}

void TerrainInformation::Restart(bool handleSafe) {
    if (objectTwoSide)
        objectTwoSide->SetActive(Modules::reducedEffect != 2);
    if (handleSafe) {
        // Starts from the first hidden entry even if an earlier reset was still under way.
        runReset = 0;
        typeReset = 0;
        startReset = true;
        return;
    }
    // Cancels a spread-out reset, which would otherwise go on and reset entries a second time in
    // later frames.
    startReset = false;
    for (std::size_t i = 0; i < listInsteads.size(); ++i)
        ResetHidden(i);
    for (std::size_t i = 0; i < listDisplays.size(); ++i)
        ResetShown(i);
}

// Changing from the hidden to the shown list takes a step of its own, and so does finishing. Three
// hidden and five shown entries need 3 + 1 + 5 + 1 = 10 calls, and the tenth returns false.
bool TerrainInformation::StepReset() {
    if (!startReset)
        return false;
    if (typeReset == 0) {
        if (runReset < static_cast<int>(listInsteads.size())) {
            ResetHidden(static_cast<std::size_t>(runReset));
            ++runReset;
        } else {
            runReset = 0;
            typeReset = 1;
        }
        return true;
    }
    if (runReset >= static_cast<int>(listDisplays.size())) {
        runReset = 0;
        typeReset = 0;
        startReset = false;
        return false;
    }
    ResetShown(static_cast<std::size_t>(runReset));
    ++runReset;
    return true;
}

void TerrainInformation::Update() {
    if (handelPerTime <= 0)
        return;
    for (int step = 0; step < handelPerTime && startReset; ++step) {
        if (!StepReset())
            break;
    }
}

void TerrainInformation::SortListDisplays() {
    SortContent(listDisplays);
}

void TerrainInformation::SortListInsteads() {
    SortContent(listInsteads);
}

}  // namespace game
