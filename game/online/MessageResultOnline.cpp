#include "game/online/MessageResultOnline.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Text.h"
#include "game/state/Modules.h"
#include "game/ui/PageMainGame.h"
#include "game/ui/languages/AllLanguages.h"

namespace game {

void MessageResultOnline::ShowMessageBox() { UpdateLanguages(); }

void MessageResultOnline::UpdateLanguages() {
    if (textButOkay)
        AllLanguages::SetLabel(*textButOkay,
                               AllLanguages::Text(AllLanguages::playBonusButton, Modules::indexLanguage),
                               Modules::indexLanguage);
}

void MessageResultOnline::ButtonOkayClick() {
    Modules::CheckShowAds();
    Modules::UpdateIndexRunTerrain();
    if (Modules::scorePlayer > Modules::totalScore) {
        Modules::totalScore = Modules::scorePlayer;
        Modules::SaveScore();
    }
    Modules::totalCoin += Modules::coinPlayer;
    Modules::SaveCoin();
    gameObject().SetActive(false);
    if (Modules::parentResultOnline)
        Modules::parentResultOnline->SetActive(false);
    Modules::autoTapPlay = false;
    engine::GameObject* camera = engine::GameObject::Find("MainCamera");
    if (auto* page = camera ? camera->GetComponent<PageMainGame>() : nullptr)
        page->ResetGame();
}

}  // namespace game
