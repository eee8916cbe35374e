#include "game/progression/PanelShowUseItem.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Mathf.h"
#include "engine/core/Random.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/anim/Animator.h"
#include "engine/ui/RectTransform.h"
#include "game/run/hero/HeroController.h"
#include "game/state/Modules.h"

namespace game {

namespace {

constexpr float kSlotHeight = 60;
// The drop: a fall from one slot above, a small bounce, then rest.
constexpr float kDropFrom = 60;
constexpr float kGravity = 9000;  // reference units per second squared
constexpr float kBounce = 0.3f;
constexpr float kRestSpeed = 60;

float PanelY(const engine::Transform& tran) {
    if (const auto* rect = tran.gameObject().GetComponent<engine::RectTransform>())
        return rect->anchoredPosition().y;
    return tran.localPosition().y;
}

void SetPanelY(engine::Transform& tran, float y) {
    if (auto* rect = tran.gameObject().GetComponent<engine::RectTransform>()) {
        rect->SetAnchoredPosition(engine::Vector2(rect->anchoredPosition().x, y));
        return;
    }
    engine::Vector3 at = tran.localPosition();
    at.y = y;
    tran.SetLocalPosition(at);
}

}  // namespace

float PanelShowUseItem::SlotY() const {
    return static_cast<float>(numberSlot / 2) * kSlotHeight;
}

void PanelShowUseItem::Start() {
    SetPanelY(transform(), SlotY() + kDropFrom);
    DropToSlot();
    ResetTime(timeUseItem);
    if (!imgProgressBar) {
        if (engine::GameObject* bar = Modules::GetChildObject(&gameObject(), "RunTime"))
            imgProgressBar = bar->GetComponent<engine::Image>();
    }
}

void PanelShowUseItem::DropToSlot() {
    dropping_ = true;
    dropSpeed_ = 0;
}

void PanelShowUseItem::StepDrop() {
    if (!dropping_)
        return;
    const float dt = engine::Time::fixedDeltaTime();
    const float target = SlotY();
    float y = PanelY(transform());
    dropSpeed_ -= kGravity * dt;
    y += dropSpeed_ * dt;
    if (y <= target) {
        y = target;
        dropSpeed_ = -dropSpeed_ * kBounce;
        if (dropSpeed_ < kRestSpeed) {
            dropSpeed_ = 0;
            dropping_ = false;
        }
    }
    SetPanelY(transform(), y);
}

void PanelShowUseItem::ResetTime(engine::Vector2 newTime) {
    timeUseItem = newTime;
    const float drawn = engine::Random::Range(newTime.x, newTime.y);
    const int seconds = engine::Mathf::RoundHalfEven(drawn);
    totalTime = std::max(1, Modules::SecondsToTimePerFrame(seconds));
    runTimeCool = 0;
    // A restart while closing keeps the panel and the item.
    if (closing_) {
        closing_ = false;
        handleContent = true;
        CancelInvoke("DestroyPanel");
    }
}

void PanelShowUseItem::FixedUpdate() {
    StepDrop();
    if (Modules::statusGame == StatusGame::over) {
        // A finished run takes the panels away; the items end with the run itself.
        gameObject().SetActive(false);
        scene().Destroy(&gameObject());
        return;
    }
    if (closing_)
        return;
    if (runTimeCool >= totalTime) {
        if (imgProgressBar)
            imgProgressBar->SetFillAmount(0);
        SetClosePanel();
        return;
    }
    const bool flight = Modules::useRocket || Modules::useJumper || Modules::useCable;
    if (codeItemNow == TypeItems::jetpack || codeItemNow == TypeItems::hoverbike ||
        (Modules::statusGame == StatusGame::play && !flight))
        runTimeCool += 1;
    if (imgProgressBar)
        imgProgressBar->SetFillAmount(static_cast<float>(totalTime - runTimeCool) /
                                      static_cast<float>(totalTime));
}

void PanelShowUseItem::SetClosePanel() {
    closing_ = true;
    if (auto* animator = gameObject().GetComponent<engine::Animator>())
        animator->SetTrigger("TriClose");
    Invoke("DestroyPanel", 0.3f, [this] { DestroyPanel(); });
}

void PanelShowUseItem::EndItem() {
    auto* hero = Modules::mainCharacter ? Modules::mainCharacter->GetComponent<HeroController>()
                                        : nullptr;
    if (!hero)
        return;
    // Jetpack and hoverbike end with the fall that follows their panel.
    switch (codeItemNow) {
        case TypeItems::hoverboard:
            hero->RemoveSkisItem(true);
            break;
        case TypeItems::sneaker:
            hero->RemovePowerItem();
            break;
        case TypeItems::magnet:
            hero->RemoveMagnetItem(true);
            break;
        case TypeItems::xpoint:
            hero->RemoveXPointItem();
            break;
        default:
            break;
    }
}

void PanelShowUseItem::DestroyPanel() {
    if (gameObject().isPendingDestroy())
        return;
    if (handleContent)
        EndItem();
    for (ItemPanel* other : Modules::ItemPanels()) {
        auto* panel = dynamic_cast<PanelShowUseItem*>(other);
        if (!panel || panel == this || panel->numberSlot % 2 != numberSlot % 2 ||
            panel->numberSlot <= numberSlot)
            continue;
        panel->numberSlot -= 2;
        panel->DropToSlot();
    }
    gameObject().SetActive(false);
    scene().Destroy(&gameObject());
}

void PanelShowUseItem::RemovePanel(bool handleContentInput) {
    handleContent = handleContentInput;
    runTimeCool = totalTime;
}

}  // namespace game
