/*
 * Spends a held head start or score booster during a run. ClickButton filters by game state,
 * hoverbike permission and guide progress; Spend then lowers and saves the count, refreshes the
 * number and hands the item to the hero. When the last one is used, the button plays its closing
 * trigger and its neighbours for other items drop through their DropTween. A head start pressed at
 * the guide's last step also ends the guide.
 */
#include "game/progression/ButtonItemBuy.h"

#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/run/hero/HeroController.h"
#include "game/state/Modules.h"
#include "game/ui/languages/AllLanguages.h"

namespace game {

namespace {

constexpr int kGuideLastStep = 5;

}  // namespace

void ButtonItemBuy::ClickButton() {
    if (Modules::statusGame != StatusGame::play)
        return;
    Modules::PlayAudioClipFree(Modules::audioButton, false);
    if (codeItem == "headStart") {
        if (!Modules::allowUseHoverbike)
            return;
        // While the guide is active the head start works at step 5 alone; at another step the
        // press makes its sound but spends nothing.
        if (Modules::GuideActive()) {
            if (Modules::stepGuide != kGuideLastStep)
                return;
            FinishGuide();
        }
        Spend(Modules::totalHeadStart, &Modules::SaveHeadStart, TypeItems::hoverbike);
    } else if (codeItem == "scoreBooster") {
        if (Modules::GuideActive())
            return;
        Spend(Modules::totalScoreBooster, &Modules::SaveScoreBooster, TypeItems::scoreBooster);
    }
}

void ButtonItemBuy::FinishGuide() {
    // Step 6 no longer equals kGuideLastStep, so another press does not match the step test in
    // ClickButton.
    Modules::stepGuide = kGuideLastStep + 1;
    if (engine::GameObject* panel = Modules::panelGameGuide.get()) {
        if (engine::GameObject* label = Modules::GetChildObject(panel, "TextGuide")) {
            if (auto* text = label->GetComponent<engine::Text>())
                text->SetText(
                    AllLanguages::Text(AllLanguages::playBeginMove, Modules::indexLanguage));
        }
        if (engine::GameObject* icon = Modules::GetChildObject(panel, "IconItemBuy")) {
            if (auto* image = icon->GetComponent<engine::Image>())
                image->SetEnabled(false);
        }
    }
    // The flag is set before it is saved, and both come before the delayed RemoveGuide, so
    // recording the guide's end does not wait for the panel to be hidden.
    Modules::gameGuide = "NO";
    Modules::SaveGameGuide();
    Invoke("RemoveGuide", 1.0f, [this] { RemoveGuide(); });
}

// Takes the count by reference and its saver as a function pointer, so one body serves both items.
// With none held it returns before the hero is called.
void ButtonItemBuy::Spend(int& count, void (*save)(), TypeItems kind) {
    if (count < 1)
        return;
    count -= 1;
    save();
    if (engine::GameObject* number = Modules::GetChildObject(&gameObject(), "Number")) {
        if (auto* text = number->GetComponent<engine::Text>())
            text->SetText(std::to_string(count));
    }
    if (engine::GameObject* heroObject = Modules::mainCharacter.get()) {
        if (auto* hero = heroObject->GetComponent<HeroController>())
            hero->RunFunctionItem(kind, hero->transform().position().x, true);
    }
    // A count going from 3 to 2 stops here and the button stays; from 1 to 0 it goes on to close.
    if (count > 0)
        return;
    if (auto* animator = gameObject().GetComponent<engine::Animator>())
        animator->SetTrigger("TriClose");
    AddForeDown();
}

void ButtonItemBuy::AddForeDown() {
    const engine::Transform* column = transform().parent();
    if (!column)
        return;
    // The buttons share one parent. This one, and others with the same codeItem, are left where
    // they are.
    for (engine::Transform* child : column->children()) {
        auto* other = child->gameObject().GetComponent<ButtonItemBuy>();
        if (other && other != this && other->codeItem != codeItem)
            other->DropDown();
    }
}

void ButtonItemBuy::DropDown() {
    drop_.Start();
}

void ButtonItemBuy::Start() {
    // A button made while the hoverbike is already forbidden shows its lock from the start.
    if (codeItem != "headStart")
        return;
    engine::GameObject* lock = Modules::GetChildObject(&gameObject(), "IconLock");
    if (!lock)
        return;
    const bool locked = !Modules::allowUseHoverbike;
    if (auto* image = lock->GetComponent<engine::Image>())
        image->SetEnabled(locked);
    // SetEnabled above affects the image component alone, so the marks under the lock are switched
    // one by one.
    for (engine::Transform* mark : lock->transform().children())
        mark->gameObject().SetActive(locked);
}

void ButtonItemBuy::FixedUpdate() {
    drop_.Step(transform(), 0);
}

// Runs a second after FinishGuide. The message to MainCamera is sent even when no guide panel is
// set.
void ButtonItemBuy::RemoveGuide() {
    if (Modules::panelGameGuide)
        Modules::panelGameGuide->SetActive(false);
    if (engine::GameObject* page = engine::GameObject::Find("MainCamera"))
        page->SendMessage("ShowMissionsChallenge");
}

}  // namespace game
