/*
 * Drives the shop page: two tabs, one for single-use items and one for upgrades, with coin, key
 * and score figures on top and buttons leading to the main page or the leaderboard. CallStart must
 * run on each opening, since it fills in the texts, rows, icons and box button from the shared
 * state in Modules and then shows the first tab. The rows load their own data through LoadDataNow;
 * this page only tells them when. Leaving swaps the active container, and the main page is then
 * reset or resumed according to Modules::statusGame.
 */
#include "game/progression/PageShopItems.h"

#include <string>

#include "engine/core/Time.h"
#include "game/progression/BuyItemController.h"
#include "game/progression/UpgradesController.h"
#include "game/state/Modules.h"
#include "game/ui/ButtonStatus.h"
#include "game/ui/EffectUpScore.h"
#include "game/ui/PageMainGame.h"
#include "game/ui/UiPlaceholder.h"
#include "game/ui/languages/AllLanguages.h"

namespace game {

namespace {

const engine::Color kTabLit{0.98f, 0.62f, 0.16f, 1};
const engine::Color kTabDim{0.2f, 0.24f, 0.38f, 1};

// Where each upgrade row's picture sits among the item pictures (board, sneakers, magnet,
// jetpack, multiplier, hoverbike).
constexpr std::size_t kUpgradeIcon[] = {3, 1, 2, 4, 5, 0};

void Show(const engine::Ref<engine::GameObject>& object, bool shown) {
    if (object)
        object->SetActive(shown);
}

// A page still standing in for one to come: its container holds a placeholder.
bool PageBuilt(const engine::Ref<engine::GameObject>& container) {
    // A container counts as built only if it has a "MainCamera" child and that child carries no
    // UiPlaceholder; a missing container or camera gives false.
    engine::GameObject* camera =
        container ? Modules::GetChildObject(container.get(), "MainCamera") : nullptr;
    return camera && !camera->GetComponent<UiPlaceholder>();
}

}  // namespace

void PageShopItems::OnEnable() {
    openedFrame_ = engine::Time::frameCount();
}

// The back key does the same as the home button, sound included.
void PageShopItems::Update() {
    if (BackPressedSince(openedFrame_))
        ButtonGoHomeClick();
}

// ChangeAllLanguage also reloads the single-use rows, and RefreshRows covers the upgrade rows, so
// both lists are current before a tab shows.
void PageShopItems::CallStart() {
    ChangeAllLanguage();
    UpdateCoins();
    UpdateKeys();
    if (textHighScore) {
        // The score is handed to the counting effect instead of being written directly; without
        // that component the text stays as it is.
        if (auto* count = textHighScore->gameObject().GetComponent<EffectUpScore>())
            count->StartEffect(Modules::totalScore);
    }
    RefreshRows();
    ShowItemIcons();
    if (buttonBuyChestBox) {
        // Coins would buy an empty page until the box page is built.
        if (PageBuilt(Modules::containOpenBox))
            buttonBuyChestBox->Enable();
        else
            buttonBuyChestBox->Disable();
    }
    // Called directly and not through ButtonBuyItemClick, so opening the page makes no button
    // sound.
    ShowTab(true);
}

// Update doesn't watch the totals, so code that changes the coins while the shop is open has to
// call this for the figure to follow. The same holds for UpdateKeys.
void PageShopItems::UpdateCoins() {
    if (textCoin)
        textCoin->SetText(std::to_string(Modules::totalCoin));
}

void PageShopItems::UpdateKeys() {
    if (textKey)
        textKey->SetText(std::to_string(Modules::totalKey));
}

void PageShopItems::ButtonBuyItemClick() {
    Modules::PlayAudioClipFree(Modules::audioButton, false);
    ShowTab(true);
}

void PageShopItems::ButtonUpgradesClick() {
    Modules::PlayAudioClipFree(Modules::audioButton, false);
    ShowTab(false);
}

// Panels and tab colours are set together from one flag, so exactly one tab is lit and its panel
// is the one shown.
void PageShopItems::ShowTab(bool buyItems) {
    Show(panelBuyItem, buyItems);
    Show(panelUpgrades, !buyItems);
    if (tabBuyItem)
        tabBuyItem->SetColor(buyItems ? kTabLit : kTabDim);
    if (tabUpgrades)
        tabUpgrades->SetColor(buyItems ? kTabDim : kTabLit);
}

void PageShopItems::LeaveForMainPage() {
    Show(Modules::containMainGame, true);
    Show(Modules::containShopItem, false);
}

// Only a finished run is reset; in any other state the main page comes back as it was left.
void PageShopItems::ButtonGoHomeClick() {
    Modules::PlayAudioClipFree(Modules::audioButton, false);
    LeaveForMainPage();
    if (Modules::statusGame == StatusGame::over && mainPage)
        mainPage->ResetGame();
}

void PageShopItems::ButtonPlayClick() {
    Modules::PlayAudioClipFree(Modules::audioTapPlay, false);
    // Raised before the main page becomes active, so whatever runs there on activation already
    // sees it.
    Modules::autoTapPlay = true;
    LeaveForMainPage();
    if (!mainPage)
        return;
    // After a finished run the game has to be reset first; otherwise the main page is asked to
    // handle the tap right away.
    if (Modules::statusGame == StatusGame::over)
        mainPage->ResetGame();
    else
        mainPage->CheckTapNow();
}

void PageShopItems::ButtonRankClick() {
    Modules::PlayAudioClipFree(Modules::audioButton, false);
    engine::GameObject* board = Modules::containAchievement.get();
    // Without a leaderboard container the shop stays open, so the player isn't left with no page.
    if (!board)
        return;
    Show(Modules::containShopItem, false);
    board->SetActive(true);
    engine::GameObject* camera = Modules::GetChildObject(board, "MainCamera");
    // The leaderboard is started through a hook, so the shop needs no knowledge of its type. With
    // no hook installed the page is shown but not started.
    if (camera && Modules::hooks.startPageAchievement)
        Modules::hooks.startPageAchievement(*camera);
}

// All label changes here pass through the one alignments_ member with the current language.
// useFontB is true for the descriptive notes and false for names, tabs and buttons.
void PageShopItems::Relabel(const TextRef& text, const std::vector<std::string>& table,
                            bool useFontB) {
    if (text)
        alignments_.Relabel(*text, AllLanguages::Text(table, Modules::indexLanguage),
                            Modules::indexLanguage, useFontB);
}

void PageShopItems::ChangeAllLanguage() {
    const int index = Modules::indexLanguage;
    Relabel(textBuyItemA, AllLanguages::shopBuyItem, false);
    Relabel(textBuyItemB, AllLanguages::shopBuyItem, false);
    Relabel(textUpgradeA, AllLanguages::shopUpgrades, false);
    Relabel(textUpgradeB, AllLanguages::shopUpgrades, false);
    Relabel(textSingleUse, AllLanguages::shopSingleUse, false);
    Relabel(textPlay, AllLanguages::menuPlay, false);
    for (const TextRef& buy : textBuy)
        Relabel(buy, AllLanguages::shopButtonBuy, false);
    Relabel(textHoverboard, AllLanguages::shopHoverboard, false);
    Relabel(textHoverboardU, AllLanguages::shopHoverboard, false);
    Relabel(textChestBox, AllLanguages::shopChestBox, false);
    Relabel(textHeadStart, AllLanguages::shopHeadStart, false);
    Relabel(textScoreBooster, AllLanguages::shopScoreBooster, false);
    Relabel(textJetpack, AllLanguages::shopJetpack, false);
    Relabel(textSuperSneaker, AllLanguages::shopSneaker, false);
    Relabel(textMagnet, AllLanguages::shopCoinMagnet, false);
    Relabel(textMultiplier, AllLanguages::shop2xMultiplier, false);
    Relabel(textHoverbike, AllLanguages::shopHoverbike, false);
    Relabel(textHoverboardNote, AllLanguages::shopDetailHoverboard, true);
    Relabel(textChestBoxNote, AllLanguages::shopDetailChestbox, true);
    Relabel(textHeadStartNote, AllLanguages::shopDetailHeadstart, true);
    Relabel(textScoreBoosterNote, AllLanguages::shopDetailScoreBooster, true);
    // The upgrade notes share one sentence, completed with the item's name: "Upgrade your" and
    // "Jetpack" would give "Upgrade your Jetpack". The sentence comes first in every language, so
    // translations must read well in that order.
    const std::string& upgrade = AllLanguages::Text(AllLanguages::shopDetailUpgrades, index);
    const std::pair<const TextRef*, const std::vector<std::string>*> notes[] = {
        {&textJetpackNote, &AllLanguages::shopJetpack},
        {&textSuperSneakerNote, &AllLanguages::shopSneaker},
        {&textMagnetNote, &AllLanguages::shopCoinMagnet},
        {&textMultiplierNote, &AllLanguages::shop2xMultiplier},
        {&textHoverbikeNote, &AllLanguages::shopHoverbike},
        {&textHoverboardUNote, &AllLanguages::shopHoverboard},
    };
    for (const auto& [note, title] : notes) {
        if (*note)
            alignments_.Relabel(**note, upgrade + " " + AllLanguages::Text(*title, index), index,
                                true);
    }
    // Reloads the single-use rows as part of a language change. Upgrade rows are not touched here;
    // they need RefreshRows.
    for (const ObjectRef& row : listSingleItems) {
        if (auto* total = row ? row->GetComponent<BuyItemController>() : nullptr)
            total->LoadDataNow();
    }
}

void PageShopItems::RefreshRows() {
    for (const ObjectRef& row : listUpgradeItems) {
        if (auto* upgrade = row ? row->GetComponent<UpgradesController>() : nullptr)
            upgrade->LoadDataNow();
    }
}

// Row 0 takes pictures[3], row 1 pictures[1], and so on to row 5 with pictures[0]. The loop ends
// at the shorter of the two lists, and a row whose picture is absent keeps its present sprite.
void PageShopItems::ShowItemIcons() {
    const auto& pictures = Modules::listIconItem;
    for (std::size_t i = 0; i < iconUpgrades.size() && i < std::size(kUpgradeIcon); ++i) {
        if (iconUpgrades[i] && kUpgradeIcon[i] < pictures.size() && pictures[kUpgradeIcon[i]])
            iconUpgrades[i]->SetSprite(pictures[kUpgradeIcon[i]]);
    }
}

}  // namespace game
