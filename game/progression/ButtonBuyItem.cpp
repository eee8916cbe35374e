/*
 * Sells one unit of a single-use item, or a mystery box, for the price written on the row's label.
 * ButtonClick tests the coins, then the item's cap, and changes the counters held in Modules. A
 * counted item redraws the total line at once, while a refusal borrows that line for a second
 * before ReturnValueTotal restores it. Boxes take their own path through BuyMysteryBox, which
 * swaps the shop for the box page.
 */
#include "game/progression/ButtonBuyItem.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Text.h"
#include "game/progression/ShopItemCodes.h"
#include "game/state/Modules.h"
#include "game/ui/languages/AllLanguages.h"

namespace game {

namespace {

constexpr int kMysteryBox = 3;

}  // namespace

// Keeps the note's colour before a refusal tints it, so ReturnValueTotal can put it back.
void ButtonBuyItem::Awake() {
    if (textNote)
        originColorNote = textNote->color();
}

void ButtonBuyItem::ButtonClick() {
    Modules::PlayAudioClipFree(Modules::audioButton, false);
    if (!textCost)
        return;
    const int price = Modules::IntParseFast(textCost->text());
    // Coins are checked before the cap: a player short of both is told to earn coins.
    if (price > Modules::totalCoin) {
        Refuse(AllLanguages::shopNotEnough);
        return;
    }
    // A box is opened on the spot, so it has no count or cap to test and leaves before the item
    // lookup.
    if (codeItem == kMysteryBox) {
        BuyMysteryBox(price);
        return;
    }
    const SingleUseItem* item = SingleUseItemOf(codeItem);
    if (!item)
        return;
    // With a cap of 5, a count of 4 may still become 5, but a count of 5 is refused.
    if (*item->count >= *item->cap) {
        Refuse(AllLanguages::shopMaxNumber);
        return;
    }
    *item->count += 1;
    // The earlier check ensures price <= totalCoin, so 500 coins at a price of 500 leave exactly
    // 0.
    Modules::totalCoin -= price;
    Modules::SaveCoin();
    if (textCoin)
        textCoin->SetText(std::to_string(Modules::totalCoin));
    item->save();
    ReturnValueTotal();
}

void ButtonBuyItem::Refuse(const std::vector<std::string>& text) {
    if (textNote) {
        AllLanguages::SetLabel(*textNote, AllLanguages::Text(text, Modules::indexLanguage),
                               Modules::indexLanguage, true);
        textNote->SetColor(colorNotCoin);
    }
    CancelInvoke("ReturnValueTotal");  // a second refusal shows for its own full second
    Invoke("ReturnValueTotal", 1.0f, [this] { ReturnValueTotal(); });
}

void ButtonBuyItem::ReturnValueTotal() {
    if (!textNote)
        return;
    AllLanguages::SetLabel(*textNote, TotalLine(codeItem, Modules::indexLanguage),
                           Modules::indexLanguage, true);
    textNote->SetColor(originColorNote);
}

void ButtonBuyItem::BuyMysteryBox(int price) {
    Modules::totalCoin -= price;
    Modules::SaveCoin();
    if (textCoin)
        textCoin->SetText(std::to_string(Modules::totalCoin));
    Modules::nextPageOpenBox = "ShopItems";  // the box page leads back here when it closes
    if (Modules::containShopItem)
        Modules::containShopItem->SetActive(false);
    engine::GameObject* page = Modules::containOpenBox.get();
    if (!page)
        return;
    page->SetActive(true);
    // The page is activated before the hook starts it with the page's own camera child.
    engine::GameObject* camera = Modules::GetChildObject(page, "MainCamera");
    if (camera && Modules::hooks.startPageOpenMysteryBox)
        Modules::hooks.startPageOpenMysteryBox(*camera);
}

}  // namespace game
