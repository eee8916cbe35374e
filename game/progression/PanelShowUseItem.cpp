/*
 * Runs the HUD panel of one timed item on the fixed step. Start places it above its slot and draws
 * a duration; FixedUpdate then moves the drop, counts runTimeCool up to totalTime and shrinks the
 * bar. Once the time is used up the closing animation is triggered, and 0.3 s later DestroyPanel
 * ends the item on the hero, lowers the panels above it in its column and destroys the object.
 */
#include "game/progression/PanelShowUseItem.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Mathf.h"
#include "engine/core/Random.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/anim/Animator.h"
#include "game/progression/DropTween.h"
#include "game/run/hero/HeroController.h"
#include "game/state/Modules.h"

namespace game {

namespace {

constexpr float kSlotHeight = 60;
// A new panel falls from one slot above its own.
constexpr float kDropFrom = 60;

}  // namespace

float PanelShowUseItem::SlotY() const {
    // The integer division gives both columns the same heights: slots 0 and 1 stand at 0, slots 2
    // and 3 at 60, slot 5 at 120.
    return static_cast<float>(numberSlot / 2) * kSlotHeight;
}

void PanelShowUseItem::Start() {
    DropTween::SetHeight(transform(), SlotY() + kDropFrom);
    DropToSlot();
    ResetTime(timeUseItem);
    if (!imgProgressBar) {
        if (engine::GameObject* bar = Modules::GetChildObject(&gameObject(), "RunTime"))
            imgProgressBar = bar->GetComponent<engine::Image>();
    }
}

void PanelShowUseItem::DropToSlot() {
    drop_.Start();
}

void PanelShowUseItem::StepDrop() {
    drop_.Step(transform(), SlotY());
}

void PanelShowUseItem::ResetTime(engine::Vector2 newTime) {
    timeUseItem = newTime;
    const float drawn = engine::Random::Range(newTime.x, newTime.y);
    const int seconds = engine::Mathf::RoundHalfEven(drawn);
    // At least 1, because FixedUpdate divides by totalTime to fill the bar.
    totalTime = std::max(1, Modules::SecondsToTimePerFrame(seconds));
    runTimeCool = 0;
    // A restart while closing keeps the panel and the item.
    if (closing_) {
        closing_ = false;
        // Undoes an earlier RemovePanel(false), so the renewed item is ended when its new time
        // runs out.
        handleContent = true;
        // Without this the destruction already scheduled would still remove the restarted panel.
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
    // Jetpack and hoverbike count down in any state but over; the other items' clocks stand still
    // during a flight or outside play, so that time is not lost to them.
    const bool flight = Modules::useRocket || Modules::useJumper || Modules::useCable;
    if (codeItemNow == TypeItems::jetpack || codeItemNow == TypeItems::hoverbike ||
        (Modules::statusGame == StatusGame::play && !flight))
        runTimeCool += 1;
    if (imgProgressBar)
        imgProgressBar->SetFillAmount(static_cast<float>(totalTime - runTimeCool) /
                                      static_cast<float>(totalTime));
}

void PanelShowUseItem::SetClosePanel() {
    // Keeps FixedUpdate from getting here again on the next step, so the trigger and the delayed
    // call happen once per closing.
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
    // A second call would end the item again and lower the other panels twice.
    if (gameObject().isPendingDestroy())
        return;
    if (handleContent)
        EndItem();
    for (ItemPanel* other : Modules::ItemPanels()) {
        auto* panel = dynamic_cast<PanelShowUseItem*>(other);
        if (!panel || panel == this || panel->numberSlot % 2 != numberSlot % 2 ||
            panel->numberSlot <= numberSlot)
            continue;
        // Two slot numbers are one height in the same column: when slot 1 closes, 3 becomes 1 and
        // 5 becomes 3, while even slots stay.
        panel->numberSlot -= 2;
        panel->DropToSlot();
    }
    gameObject().SetActive(false);
    scene().Destroy(&gameObject());
}

void PanelShowUseItem::RemovePanel(bool handleContentInput) {
    handleContent = handleContentInput;
    // Only marks the time as used up; the next FixedUpdate that counts then closes the panel in
    // the usual way.
    runTimeCool = totalTime;
}

}  // namespace game
