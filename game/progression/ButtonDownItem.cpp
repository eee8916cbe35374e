/*
 * Animates a shop row between two heights and restacks its whole list at every step. ButtonClick
 * picks the direction, StartRun raises mesRun, and FixedUpdate changes the height until timeRun
 * steps have passed, then settles statusOpen. Presses during a run are ignored, and opening a row
 * closes the other open ones.
 */
#include "game/progression/ButtonDownItem.h"

#include "engine/platform/Input.h"
#include "engine/platform/Screen.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "game/state/Modules.h"

namespace game {

namespace {

constexpr float kRowSpacing = 8;

// Returns null when a link of the path is missing, so CloseItemOther passes over rows without a
// button.
ButtonDownItem* RowButton(engine::GameObject* row) {
    engine::GameObject* elements = row ? Modules::GetChildObject(row, "AllElements") : nullptr;
    engine::GameObject* button = elements ? Modules::GetChildObject(elements, "ButDown") : nullptr;
    return button ? button->GetComponent<ButtonDownItem>() : nullptr;
}

}  // namespace

void ButtonDownItem::Awake() {
    // Height change per physics step: (160 - 80) / 10 = 8 with the defaults. A timeRun of 0 gives
    // 0, and the first FixedUpdate then jumps straight to the end height.
    stepRun = timeRun > 0 ? (maxHeightItem - minHeightItem) / static_cast<float>(timeRun) : 0;
    if (myScrollrect) {
        originElas = myScrollrect->inertia;
        originDeceler = myScrollrect->decelerationRate;
    }
}

void ButtonDownItem::ButtonClick() {
    Modules::PlayAudioClipFree(Modules::audioButton, false);
    if (mesRun)
        return;
    if (statusOpen) {
        StartRun(-1);
        return;
    }
    // The list's glide is halted for the opening; FixedUpdate restores the values saved in Awake
    // once the row is fully open.
    TurnOffEffectScroll();
    const float screenHeight = static_cast<float>(engine::Screen::height());
    if (screenHeight > 0) {
        // The pointer's height from the bottom, in the 800-unit reference layout.
        const float fromBottom = screenHeight - engine::Input::pointerPosition().y;
        // In a 1600-pixel window a pointer at y 1300 is 300 pixels up, or 150 units, so pullUp is
        // set when pointWorld exceeds 150. The result is kept for the later closing.
        pullUp = fromBottom * Modules::KTCScenes.y / screenHeight < pointWorld;
    }
    CloseItemOther();
    StartRun(1);
}

void ButtonDownItem::ButtonDown() {
    if (!statusOpen && !mesRun)
        ButtonClick();
}

void ButtonDownItem::ButtonUp() {
    if (statusOpen && !mesRun)
        StartRun(-1);
}

void ButtonDownItem::CloseItemOther() {
    for (const auto& row : listItems) {
        ButtonDownItem* other = RowButton(row.get());
        if (other && other != this)
            other->ButtonUp();
    }
}

void ButtonDownItem::TurnOffEffectScroll() {
    if (!myScrollrect)
        return;
    myScrollrect->StopMovement();
    myScrollrect->inertia = false;
    myScrollrect->decelerationRate = 0;
}

void ButtonDownItem::TurnOnEffectScroll() {
    if (!myScrollrect)
        return;
    myScrollrect->inertia = originElas;
    myScrollrect->decelerationRate = originDeceler;
}

void ButtonDownItem::StartRun(int direction) {
    typeRun = direction;
    runTime = 0;
    mesRun = true;
}

void ButtonDownItem::FixedUpdate() {
    if (!mesRun || !layoutEdit)
        return;
    const float change = static_cast<float>(typeRun) * stepRun;
    runTime += 1;
    // With timeRun at 10, nine steps add stepRun and the tenth sets the exact end height, so
    // rounding errors do not remain.
    if (runTime < timeRun) {
        SetHeight(layoutEdit->sizeDelta().y + change);
    } else {
        mesRun = false;
        statusOpen = typeRun > 0;
        SetHeight(statusOpen ? maxHeightItem : minHeightItem);
        if (statusOpen)
            TurnOnEffectScroll();
    }
    // While closing, change is negative: with the defaults the content's y falls by 8 a step, 80
    // in all, the same as the height the row loses.
    if (typeRun < 0 && pullUp && objParent) {
        if (auto* content = objParent->GetComponent<engine::RectTransform>())
            content->SetAnchoredPosition(content->anchoredPosition() + engine::Vector2(0, change));
    }
}

void ButtonDownItem::SetHeight(float height) {
    layoutEdit->SetSizeDelta(engine::Vector2(layoutEdit->sizeDelta().x, height));
    StackRows(listItems, kRowSpacing);
}

void ButtonDownItem::StackRows(const std::vector<engine::Ref<engine::GameObject>>& rows,
                               float spacing) {
    float top = 0;
    engine::RectTransform* parent = nullptr;
    for (const auto& row : rows) {
        auto* rect = row ? row->GetComponent<engine::RectTransform>() : nullptr;
        if (!rect)
            continue;
        rect->SetAnchors({0.5f, 1}, {0.5f, 1});
        rect->SetPivot({0.5f, 1});
        rect->SetAnchoredPosition({rect->anchoredPosition().x, -top});
        // Rows 80, 160 and 80 high with a spacing of 8 land at 0, -88 and -256. The parent becomes
        // 344 high, as the last row's spacing counts too.
        top += rect->sizeDelta().y + spacing;
        if (const engine::Transform* up = row->transform().parent())
            parent = up->gameObject().GetComponent<engine::RectTransform>();
    }
    if (parent)
        parent->SetSizeDelta({parent->sizeDelta().x, top});
}

}  // namespace game
