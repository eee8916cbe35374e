/*
 * Runs the opening of mystery boxes as a small cycle steered by openDone and allowTap. CallStart
 * lays out a closed box; the first tap in TapScene plays the opening and schedules
 * CreateItemBonus, which draws a reward, has Grant add it to the totals in Modules and sets
 * openDone. The next tap either calls CallStart for another box or LeavePage, which shows the page
 * named in Modules::nextPageOpenBox. OpenBoughtBox is the way in from the shop and sets that name
 * before starting the cycle.
 */
#include "game/progression/PageOpenMysteryBox.h"

#include <string>

#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/Mathf.h"
#include "engine/core/Random.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/ui/Text.h"
#include "game/progression/ItemBonusInformation.h"
#include "game/progression/MysteryBoxRules.h"
#include "game/progression/PageShopItems.h"
#include "game/state/Modules.h"
#include "game/ui/languages/AllLanguages.h"

namespace game {

namespace {

void SetText(const PageOpenMysteryBox::TextRef& text, std::string value) {
    if (text)
        text->SetText(std::move(value));
}

void Show(const PageOpenMysteryBox::TextRef& text, bool shown) {
    if (text)
        text->gameObject().SetActive(shown);
}

void Show(const engine::Ref<engine::GameObject>& object, bool shown) {
    if (object)
        object->SetActive(shown);
}

// Clears the reference along with the object, so a later check on the field finds it empty and
// CallStart can run any number of times without leaving old copies behind.
void Destroy(engine::Ref<engine::GameObject>& object) {
    if (object)
        object->scene().Destroy(object.get());
    object = {};
}

// With restart set, a trigger still pending from an earlier call is cleared first, so the animator
// gets one fresh request. Objects without an animator are skipped.
void Trigger(engine::GameObject* object, const char* trigger, bool restart = false) {
    auto* animator = object ? object->GetComponent<engine::Animator>() : nullptr;
    if (!animator)
        return;
    if (restart)
        animator->ResetTrigger(trigger);
    animator->SetTrigger(trigger);
}

// The page component sits on the container's "MainCamera" child, not on the container itself.
PageOpenMysteryBox* PageOf(const engine::Ref<engine::GameObject>& container) {
    engine::GameObject* camera = Modules::GetChildObject(container.get(), "MainCamera");
    return camera ? camera->GetComponent<PageOpenMysteryBox>() : nullptr;
}

}  // namespace

// Gives the steps string names so they can be called by message, as LeavePage does with
// "CallStart" on the leaderboard.
void PageOpenMysteryBox::Awake() {
    RegisterOperation("CallStart", [this] { CallStart(); });
    RegisterOperation("TapScene", [this] { TapScene(); });
    RegisterOperation("CreateItemBonus", [this] { CreateItemBonus(); });
    RegisterOperation("AllowClickTap", [this] { AllowClickTap(); });
}

void PageOpenMysteryBox::OnEnable() {
    openedFrame_ = engine::Time::frameCount();
}

// The back key acts as a tap: on a closed box it opens the box, and it leaves only once the reward
// is out and no boxes remain.
void PageOpenMysteryBox::Update() {
    if (BackPressedSince(openedFrame_))
        TapScene();
}

// Looks for the page before touching anything, so on false the shop is still showing and
// nextPageOpenBox is unchanged. It doesn't raise totalMysteryBox itself.
bool PageOpenMysteryBox::OpenBoughtBox() {
    PageOpenMysteryBox* page = PageOf(Modules::containOpenBox);
    if (!page)
        return false;
    Modules::nextPageOpenBox = "ShopItems";
    Show(Modules::containOpenBox, true);
    Show(Modules::containShopItem, false);
    page->CallStart();
    return true;
}

void PageOpenMysteryBox::CallStart() {
    // Set again here because moving on to the next box restarts the page without disabling it, so
    // OnEnable doesn't run.
    openedFrame_ = engine::Time::frameCount();
    openDone = false;
    allowTap = true;
    SetText(textKey, std::to_string(Modules::totalKey));
    SetText(textCoin, std::to_string(Modules::totalCoin));
    SetText(textBox, std::to_string(Modules::totalMysteryBox));
    Destroy(mysteryBoxUse);
    Destroy(effectAuraUse);
    engine::GameObject* container = Modules::containOpenBox.get();
    if (container) {
        // The glow first, so the box draws in front of it.
        if (effectAura)
            effectAuraUse = scene().Instantiate(effectAura, container);
        if (mysteryBox)
            mysteryBoxUse = scene().Instantiate(mysteryBox, container);
    }
    Destroy(itemBonus);
    Show(textTitleItem, false);
    Show(textNoteItem, false);
    if (textStatus)
        alignments_.Relabel(*textStatus,
                            AllLanguages::Text(AllLanguages::otherTapOpen, Modules::indexLanguage),
                            Modules::indexLanguage);
}

void PageOpenMysteryBox::TapScene() {
    if (!allowTap)
        return;
    // First tap. Input stays locked for one second while the reveal comes after timeCreateItem
    // (0.5 by default). Keep timeCreateItem below that second: openDone is set only at the reveal,
    // so a tap let through earlier would start the opening again.
    if (!openDone) {
        allowTap = false;
        Modules::PlayAudioClipFree(Modules::audioOpenBox, false);
        if (mysteryBoxUse) {
            Trigger(mysteryBoxUse.get(), "TriOpen");
            // The delay leaves the opening animation 0.4 seconds on screen, so with the default
            // timing the box is gone just before the reward appears at 0.5.
            scene().Destroy(mysteryBoxUse.get(), 0.4f);
        }
        if (effectExplosion)
            scene().Instantiate(effectExplosion, nullptr);
        Invoke("CreateItemBonus", timeCreateItem, [this] { CreateItemBonus(); });
        Invoke("AllowClickTap", 1.0f, [this] { AllowClickTap(); });
        return;
    }
    Modules::PlayAudioClipFree(Modules::audioButton, false);
    // CreateItemBonus has already taken the opened box off the count, so this is what is left.
    // Starting with 2, the first reveal leaves 1 and this tap starts the next box; the second
    // leaves 0 and the tap leaves the page.
    if (Modules::totalMysteryBox >= 1) {
        CallStart();
        return;
    }
    LeavePage();
}

// Shows and starts the next page before hiding this one. With any other value in nextPageOpenBox,
// this page is just hidden.
void PageOpenMysteryBox::LeavePage() {
    if (Modules::nextPageOpenBox == "ShowAchievement") {
        Show(Modules::containAchievement, true);
        // The leaderboard lives with the online code; it answers to its operation's name.
        if (engine::GameObject* board =
                Modules::GetChildObject(Modules::containAchievement.get(), "MainCamera"))
            board->SendMessage("CallStart");
    } else if (Modules::nextPageOpenBox == "ShopItems") {
        Show(Modules::containShopItem, true);
        engine::GameObject* shop =
            Modules::GetChildObject(Modules::containShopItem.get(), "MainCamera");
        if (auto* page = shop ? shop->GetComponent<PageShopItems>() : nullptr)
            page->CallStart();
    }
    Show(Modules::containOpenBox, false);
}

void PageOpenMysteryBox::AllowClickTap() {
    allowTap = true;
}

// The draw has two stages: a roll picks the kind, then the range on that kind's prefab gives the
// amount. If the prefab or its holder is missing, the amount starts at 0, yet the grant, the
// labels and the box count still go through.
void PageOpenMysteryBox::CreateItemBonus() {
    Trigger(effectAuraUse.get(), "TriOpen", true);
    const int kind = MysteryBoxRules::KindOfRoll(engine::Random::Range(0, 100));
    Destroy(itemBonus);
    int amount = 0;
    int indexInfo = 0;
    if (kind < static_cast<int>(listItemBonus.size()) && listItemBonus[kind] && containItemBonus) {
        itemBonus = scene().Instantiate(listItemBonus[kind], containItemBonus.get());
        Trigger(containItemBonus.get(), "TriOpen");
        if (const auto* info = itemBonus->GetComponent<ItemBonusInformation>()) {
            // Halves go to the even neighbour: a draw of 2.5 gives 2, and 3.5 gives 4.
            amount = engine::Mathf::RoundHalfEven(
                engine::Random::Range(info->valueItem.x, info->valueItem.y));
            indexInfo = info->indexInfo;
        }
    }
    // Only coins are adjusted after the draw, and before Grant, so the title shows the same figure
    // that is granted.
    if (kind == 0)
        amount = MysteryBoxRules::CoinsGranted(amount);
    Grant(kind, amount);

    const int index = Modules::indexLanguage;
    Show(textTitleItem, true);
    Show(textNoteItem, true);
    if (textTitleItem) {
        // Item kinds read like "3x name", while coins (0) and keys (1) read like "500 name".
        const std::string times = kind >= 2 ? "x" : "";
        alignments_.Relabel(
            *textTitleItem,
            std::to_string(amount) + times + " " +
                AllLanguages::Text(AllLanguages::otherNameItemBonus, indexInfo, index),
            index);
    }
    if (textNoteItem)
        alignments_.Relabel(*textNoteItem,
                            AllLanguages::Text(AllLanguages::otherInfoItemBonus, indexInfo, index),
                            index, true);
    Modules::totalMysteryBox = std::max(0, Modules::totalMysteryBox - 1);
    if (textStatus)
        alignments_.Relabel(*textStatus, AllLanguages::Text(AllLanguages::otherTapContinue, index),
                            index);
    openDone = true;
}

// Adds the reward to its total and saves it at once. lastAmount_ and the title keep the amount as
// drawn, even where the maximum passed to AddCapped limits the total. Only coins and keys refresh
// a text, since the page has no counter for the other kinds.
void PageOpenMysteryBox::Grant(int kind, int amount) {
    lastKind_ = kind;
    lastAmount_ = amount;
    switch (kind) {
        case 0:
            Modules::totalCoin = MysteryBoxRules::AddCapped(Modules::totalCoin, amount, -1);
            Modules::SaveCoin();
            SetText(textCoin, std::to_string(Modules::totalCoin));
            break;
        case 1:
            Modules::totalKey = MysteryBoxRules::AddCapped(Modules::totalKey, amount, -1);
            Modules::SaveKey();
            SetText(textKey, std::to_string(Modules::totalKey));
            break;
        case 2:
            Modules::totalSkis =
                MysteryBoxRules::AddCapped(Modules::totalSkis, amount, Modules::maxHoverboard);
            Modules::SaveSkis();
            break;
        case 3:
            Modules::totalHeadStart =
                MysteryBoxRules::AddCapped(Modules::totalHeadStart, amount, Modules::maxHeadstart);
            Modules::SaveHeadStart();
            break;
        // Kind 4, the score boosters, and any kind not listed above.
        default:
            Modules::totalScoreBooster = MysteryBoxRules::AddCapped(
                Modules::totalScoreBooster, amount, Modules::maxScorebooster);
            Modules::SaveScoreBooster();
            break;
    }
}

}  // namespace game
