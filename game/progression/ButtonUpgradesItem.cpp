/*
 * Sells the next level of an upgrade. ButtonClick takes the price from the row's label, refuses
 * through ShowError when coins are short or the level is at its maximum, and otherwise raises the
 * level, saves it and the coins, and has the row's controller reload. A refusal swaps the pips for
 * a note until the timed ReturnValueTotal swaps them back.
 */
#include "game/progression/ButtonUpgradesItem.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/Text.h"
#include "game/progression/ShopItemCodes.h"
#include "game/progression/UpgradesController.h"
#include "game/state/Modules.h"
#include "game/ui/languages/AllLanguages.h"

namespace game {

void ButtonUpgradesItem::Awake() {
    if (textNote)
        originColorNote = textNote->color();
}

void ButtonUpgradesItem::ButtonClick() {
    Modules::PlayAudioClipFree(Modules::audioButton, false);
    // An unknown code or an unset price label ends the press with only its sound.
    const UpgradeItem* item = UpgradeItemOf(codeItem);
    if (!item || !textCost)
        return;
    const int price = Modules::IntParseFast(textCost->text());
    const int index = Modules::indexLanguage;
    // Coins are tested before the level, so a player short of coins at the top level sees the coin
    // message. A price equal to the coins passes.
    if (Modules::totalCoin < price) {
        ShowError(AllLanguages::Text(AllLanguages::shopNotEnough, index));
        return;
    }
    if (*item->level >= Modules::maxLevelItem) {
        ShowError(AllLanguages::Text(AllLanguages::shopMaxLevel, index));
        return;
    }
    *item->level += 1;
    Modules::totalCoin -= price;
    Modules::SaveCoin();
    if (textCoin)
        textCoin->SetText(std::to_string(Modules::totalCoin));
    item->save();
    const engine::Transform* parent = transform().parent();
    const engine::Transform* row = parent ? parent->parent() : nullptr;
    // The purchase is already made here; a missing controller only skips the reload.
    if (auto* controller = row ? row->gameObject().GetComponent<UpgradesController>() : nullptr)
        controller->LoadDataNow();
}

void ButtonUpgradesItem::ShowError(const std::string& errorData) {
    if (progressBox)
        progressBox->SetActive(false);
    if (textNote) {
        // ReturnValueTotal leaves the note's object inactive, so it must be activated again to be
        // seen.
        textNote->gameObject().SetActive(true);
        AllLanguages::SetLabel(*textNote, errorData, Modules::indexLanguage, true);
        textNote->SetColor(colorError);
    }
    CancelInvoke("ReturnValueTotal");  // a second refusal shows for its own full second
    Invoke("ReturnValueTotal", 1.0f, [this] { ReturnValueTotal(); });
}

void ButtonUpgradesItem::ReturnValueTotal() {
    if (progressBox)
        progressBox->SetActive(true);
    if (textNote) {
        textNote->gameObject().SetActive(false);
        textNote->SetText("");
        textNote->SetColor(originColorNote);
    }
}

}  // namespace game
