#include "game/progression/ButtonItemBuy.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/state/Modules.h"
#include "game/ui/languages/AllLanguages.h"

namespace game {

namespace {

constexpr int kGuideLastStep = 5;

}  // namespace

void ButtonItemBuy::ClickButton() {
    if (Modules::statusGame != StatusGame::play || codeItem != "headStart")
        return;
    if (!Modules::allowUseHoverbike)
        return;
    if (!Modules::GuideActive() || Modules::stepGuide != kGuideLastStep)
        return;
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
    Modules::gameGuide = "NO";
    Modules::SaveGameGuide();
    Invoke("RemoveGuide", 1.0f, [this] { RemoveGuide(); });
}

void ButtonItemBuy::RemoveGuide() {
    if (Modules::panelGameGuide)
        Modules::panelGameGuide->SetActive(false);
    if (engine::GameObject* page = engine::GameObject::Find("MainCamera"))
        page->SendMessage("ShowMissionsChallenge");
}

}  // namespace game
