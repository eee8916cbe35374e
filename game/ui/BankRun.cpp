/*
 * Banks a run that is left from a dialog, then hides the dialog and resets the main page. The
 * score is saved only when it beats the best, while the coins are added and saved on every call.
 */
#include "game/ui/BankRun.h"

#include "engine/core/GameObject.h"
#include "game/state/Modules.h"
#include "game/ui/PageMainGame.h"

namespace game {

void BankRunAndGoHome(engine::GameObject& dialog) {
    Modules::UpdateIndexRunTerrain();
    if (Modules::scorePlayer > Modules::totalScore) {
        Modules::totalScore = Modules::scorePlayer;
        Modules::SaveScore();
    }
    Modules::totalCoin += Modules::coinPlayer;
    Modules::SaveCoin();
    dialog.SetActive(false);
    Modules::autoTapPlay = false;
    engine::GameObject* camera = engine::GameObject::Find("MainCamera");
    // Without a camera or page the run is still banked and the dialog hidden; only the reset is
    // left out.
    if (auto* page = camera ? camera->GetComponent<PageMainGame>() : nullptr)
        page->ResetGame();
}

}  // namespace game
