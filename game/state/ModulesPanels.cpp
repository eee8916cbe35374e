// The HUD timer panels of timed items and the head-start lock.
#include <algorithm>
#include <string>

#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/Transform.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/state/ItemPanel.h"
#include "game/state/Modules.h"

namespace game {

using engine::GameObject;

namespace {

// Even slots go to the left column and odd ones to the right; kSlotHeight separates the rows, and
// both columns start at y = 0.
constexpr float kLeftColumnX = -490;
constexpr float kRightColumnX = 250;
constexpr float kSlotHeight = 60;

// The time range before upgrades and the upgrade level of one item; GetTimeItemUse combines them.
struct Range {
    engine::Vector2 base;
    int level;
};

Range BaseRange(TypeItems codeItem) {
    switch (codeItem) {
        case TypeItems::sneaker:
            return {Modules::timeUsePower, Modules::levelUpgradePower};
        case TypeItems::magnet:
            return {Modules::timeUseMagnet, Modules::levelUpgradeMagnet};
        case TypeItems::jetpack:
            return {Modules::timeUseRocket, Modules::levelUpgradeRocket};
        case TypeItems::xpoint:
            return {Modules::timeUseXPoint, Modules::levelUpgradeXPoint};
        case TypeItems::hoverbike:
            return {Modules::timeUseCable, Modules::levelUpgradeCable};
        default:
            // Every code not listed above, hoverboard included, uses the skis values.
            return {Modules::timeUseSkis, Modules::levelUpgradeSkis};
    }
}

}  // namespace

std::vector<ItemPanel*> Modules::ItemPanels() {
    std::vector<ItemPanel*> out;
    if (!Modules::containMesItems)
        return out;
    for (engine::Transform* child : Modules::containMesItems->transform().children()) {
        // An object marked for destruction can still be among the children; counting it would keep
        // its slot taken and let SetPanelShowItem restart a panel that is about to vanish.
        if (child->gameObject().isPendingDestroy())
            continue;
        if (auto* panel = child->gameObject().GetComponent<ItemPanel>())
            out.push_back(panel);
    }
    return out;
}

void Modules::RemoveItemPanels(TypeItems codeItem, bool handleContent) {
    // ItemPanels returns a separate list, so RemovePanel may change the container's children
    // without disturbing this loop.
    for (ItemPanel* panel : ItemPanels()) {
        if (panel->ItemCode() == codeItem)
            panel->RemovePanel(handleContent);
    }
}

namespace {

void FillPanel(GameObject& panel, TypeItems codeItem, const engine::Sprite* icon) {
    if (GameObject* iconObject = Modules::GetChildObject(&panel, "Icon")) {
        if (auto* image = iconObject->GetComponent<engine::Image>(); image && icon)
            image->SetSprite(*icon);
    }
    if (GameObject* bar = Modules::GetChildObject(&panel, "RunTime")) {
        if (auto* image = bar->GetComponent<engine::Image>())
            image->SetFillAmount(1);
    }
    // For the hoverboard the number is the stock less one, so 5 shows as 4; other items get an
    // empty text that clears the template's.
    if (GameObject* number = Modules::GetChildObject(&panel, "Number")) {
        if (auto* text = number->GetComponent<engine::Text>())
            text->SetText(codeItem == TypeItems::hoverboard
                              ? std::to_string(Modules::totalSkis - 1)
                              : std::string());
    }
}

}  // namespace

// Both ends of the range move by the same amount: a base of 10 to 12 with 2 per level becomes 16
// to 18 at level 3.
engine::Vector2 Modules::GetTimeItemUse(TypeItems codeItem) {
    const Range range = BaseRange(codeItem);
    const float add = timeAddPerLevel * static_cast<float>(range.level);
    return {range.base.x + add, range.base.y + add};
}

// Finds the lowest free slot, or the lowest free odd one when rightOnly is set. With 0, 1 and 3
// used the result is 2, or 5 with rightOnly. The list is taken by value because it is sorted here,
// which binary_search needs; order and duplicates in the input do not matter.
int Modules::FreeItemSlot(std::vector<int> used, bool rightOnly) {
    std::sort(used.begin(), used.end());
    int slot = rightOnly ? 1 : 0;
    while (std::binary_search(used.begin(), used.end(), slot))
        slot += rightOnly ? 2 : 1;
    return slot;
}

// An item that already has a panel gets its time restarted instead of a second panel, so picking
// it up again takes no new slot.
void Modules::SetPanelShowItem(TypeItems codeItem, const engine::Sprite* icon) {
    const std::vector<ItemPanel*> panels = ItemPanels();
    for (ItemPanel* panel : panels) {
        if (panel->ItemCode() != codeItem)
            continue;
        // The cast leads from the ItemPanel interface to the game object behind it. Both triggers
        // are reset before the opening one is set, so a close still pending does not follow the
        // reopening.
        auto* component = dynamic_cast<engine::Component*>(panel);
        if (auto* animator = component ? component->gameObject().GetComponent<engine::Animator>()
                                       : nullptr) {
            animator->ResetTrigger("TriOpen");
            animator->ResetTrigger("TriClose");
            animator->SetTrigger("TriOpen");
        }
        panel->ResetTime(GetTimeItemUse(codeItem));
        return;
    }
    if (!containMesItems)
        return;
    std::vector<int> used;
    for (const ItemPanel* panel : panels)
        used.push_back(panel->SlotNumber());
    const int slot = FreeItemSlot(used, totalHeadStart != 0 || totalScoreBooster != 0);
    const bool left = slot % 2 == 0;
    const engine::Prefab& templ = left ? panelShowEatItemsLeft : panelShowEatItemsRight;
    if (!templ)
        return;
    // The integer division gives the row: slot 5 is on the right in row 2, at (250, 120), and slot
    // 4 is level with it at (-490, 120).
    const engine::Vector3 at(left ? kLeftColumnX : kRightColumnX,
                             static_cast<float>(slot / 2) * kSlotHeight, 0);
    GameObject* panel = containMesItems->scene().Instantiate(templ, containMesItems.get(), at);
    if (auto* rect = panel->GetComponent<engine::RectTransform>())
        rect->SetAnchoredPosition(engine::Vector2(at.x, at.y));
    if (hooks.addItemPanel)
        hooks.addItemPanel(*panel, slot, codeItem, GetTimeItemUse(codeItem));
    FillPanel(*panel, codeItem, icon);
    if (auto* animator = panel->GetComponent<engine::Animator>())
        animator->SetTrigger("TriOpen");
}

void Modules::SetAllowHoverbike(bool valueSet) {
    if (allowUseHoverbike == valueSet)
        return;
    allowUseHoverbike = valueSet;
    if (!containButtonBuy || !hooks.codeItemButton)
        return;
    for (engine::Transform* child : containButtonBuy->transform().children()) {
        GameObject& button = child->gameObject();
        if (hooks.codeItemButton(button) != "headStart")
            continue;
        GameObject* lock = GetChildObject(&button, "IconLock");
        if (!lock)
            continue;
        // The lock object itself stays active; its image is enabled or disabled and its child
        // marks are shown or hidden.
        if (auto* image = lock->GetComponent<engine::Image>())
            image->SetEnabled(!valueSet);
        for (engine::Transform* mark : lock->transform().children())
            mark->gameObject().SetActive(!valueSet);
    }
}

}  // namespace game
