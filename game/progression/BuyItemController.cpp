/*
 * Writes a single-use row's total line when the row starts. LoadDataNow can be called again to
 * refresh it, and does nothing without a label.
 */
#include "game/progression/BuyItemController.h"

#include "engine/ui/Text.h"
#include "game/progression/ShopItemCodes.h"
#include "game/state/Modules.h"
#include "game/ui/languages/AllLanguages.h"

namespace game {

void BuyItemController::Start() {
    LoadDataNow();
}

void BuyItemController::LoadDataNow() {
    if (textTotal)
        AllLanguages::SetLabel(*textTotal, TotalLine(codeItem, Modules::indexLanguage),
                               Modules::indexLanguage, true);
}

}  // namespace game
