// The hero's part of the first-run guide: each move advances it from its own step only.
#include "engine/core/GameObject.h"
#include "engine/ui/Text.h"
#include "game/run/hero/HeroController.h"
#include "game/state/Modules.h"
#include "game/ui/languages/AllLanguages.h"

namespace game {

using engine::Vector3;

void HeroController::GuideStep(int fromStep, const std::vector<std::string>& text,
                               std::optional<float> arrowAngle) {
    if (!Modules::GuideActive())
        return;
    // The board's step has been advanced by UseSkis itself; every other step advances here.
    if (fromStep < 5) {
        if (Modules::stepGuide != fromStep)
            return;
        Modules::stepGuide = fromStep + 1;
    }
    if (!Modules::panelGameGuide)
        return;
    engine::GameObject* panel = Modules::panelGameGuide.get();
    if (engine::GameObject* label = Modules::GetChildObject(panel, "TextGuide")) {
        if (auto* guideText = label->GetComponent<engine::Text>())
            guideText->SetText(AllLanguages::Text(text, Modules::indexLanguage));
    }
    if (engine::GameObject* arrow = Modules::GetChildObject(panel, "ArrowGuide")) {
        if (arrowAngle)
            arrow->transform().SetLocalEulerAngles(Vector3(0, 0, *arrowAngle));
        else if (fromStep == 3)
            arrow->SetActive(false);
    }
}

void HeroController::RemoveGuide() {
    if (Modules::panelGameGuide)
        Modules::panelGameGuide->SetActive(false);
    if (engine::GameObject* page = engine::GameObject::Find("MainCamera"))
        page->SendMessage("ShowMissionsChallenge");
}

}  // namespace game
