/*
 * Labels the OK button in the current language; on OK it runs the ad check, hides
 * Modules::parentResultOnline if it is set, and hands its own object to BankRunAndGoHome as the
 * last step.
 */
#include "game/online/MessageResultOnline.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Text.h"
#include "game/state/Modules.h"
#include "game/ui/BankRun.h"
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
    if (Modules::parentResultOnline)
        Modules::parentResultOnline->SetActive(false);
    BankRunAndGoHome(gameObject());
}

}  // namespace game
