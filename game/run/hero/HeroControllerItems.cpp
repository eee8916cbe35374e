// The hero's pickups: trigger contact with item spots, the effect of coins and keys, and the
// timer panels of the board.
#include "engine/core/GameObject.h"
#include "engine/physics/Collision.h"
#include "game/run/hero/HeroController.h"
#include "game/run/hero/HighItemsController.h"
#include "game/run/hero/ItemInformation.h"
#include "game/run/hero/MoveToMagnet.h"
#include "game/state/ItemPanel.h"
#include "game/state/Modules.h"

namespace game {

namespace {

HighItemsController* Effects() {
    return Modules::poolOthers ? Modules::poolOthers->GetComponent<HighItemsController>() : nullptr;
}

}  // namespace

void HeroController::OnTriggerEnter(const engine::OtherCollider& other) {
    if (Modules::statusGame != StatusGame::play || !other.gameObject)
        return;
    engine::GameObject& object = *other.gameObject;
    auto* item = object.GetComponent<ItemInformation>();
    if (!item)
        return;
    const TypeItems kind = item->typeItem;
    switch (kind) {
        case TypeItems::startTunner:
            Modules::SetAllowHoverbike(false);
            return;
        case TypeItems::endTunner:
            Modules::SetAllowHoverbike(true);
            return;
        case TypeItems::nextGate:
            RunFunctionItem(kind, object.transform().position().x, false);
            return;
        default:
            break;
    }
    const engine::Vector3 at = object.transform().position();
    if (kind == TypeItems::coin) {
        // A coin on its way to a magnet is counted by the pull; one not yet seen is not there.
        if (object.GetComponent<MoveToMagnet>() || !item->IsRevealed())
            return;
        if (HighItemsController* effects = Effects())
            effects->PlayEffectEatCoins(at);
    } else if (HighItemsController* effects = Effects()) {
        effects->PlayEffectEatItems(at);
    }
    item->ResetItem();
    if (kind != TypeItems::trampoline && kind != TypeItems::roadBonus)
        object.SetActive(false);
    RunFunctionItem(kind, at.x, false);
}

void HeroController::RunFunctionItem(TypeItems codeItem, float, bool) {
    switch (codeItem) {
        case TypeItems::coin:
            CountCoinPlayer();
            break;
        case TypeItems::key:
            Modules::totalKey += 1;
            // Saved at once like every other saved value, so a quit never loses it.
            Modules::SaveKey();
            break;
        default:
            break;
    }
}

void HeroController::RemoveSkisItem(bool setAni) {
    Modules::useSkis = false;
    if (Modules::mainCharacter)
        Modules::RemoveModelUseItem(Modules::mainCharacter->transform(), "Skis");
    skisNow.reset();
    if (setAni)
        SetAniRemoveSkis();
}

void HeroController::SetAniRemoveSkis() {
    if (typeAniRun == TypeAniRun::runSkisMagnet) {
        CallAniNew(aniRunMagnet, TypeAniRun::runMagnet, true, 1, Modules::moreSpeedAni,
                   Modules::maxSpeedAni);
        typeAniRun = TypeAniRun::runMagnet;
    } else if (typeAniRun == TypeAniRun::runSkis) {
        CallAniNew(aniRunNormal, TypeAniRun::runNormal, true, 1, Modules::moreSpeedAni,
                   Modules::maxSpeedAni);
        typeAniRun = TypeAniRun::runNormal;
    }
    ResetDown(false, false);
}

void HeroController::RemoveProgress(TypeItems codeItem) {
    Modules::RemoveItemPanels(codeItem, true);
}

bool HeroController::IsItemPanelShowing(TypeItems codeItem) const {
    for (const ItemPanel* panel : Modules::ItemPanels()) {
        if (panel->ItemCode() == codeItem)
            return true;
    }
    return false;
}

}  // namespace game
