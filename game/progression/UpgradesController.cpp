/*
 * Fills an upgrade row from the entry its codeItem selects; an unknown code leaves price and pips
 * as they were. The row doesn't watch the level, so LoadDataNow has to run again after a purchase.
 */
#include "game/progression/UpgradesController.h"

#include <algorithm>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/progression/ShopItemCodes.h"
#include "game/state/Modules.h"

namespace game {

void UpgradesController::Start() {
    LoadDataNow();
    if (textNote)
        textNote->gameObject().SetActive(false);
}

void UpgradesController::LoadDataNow() {
    const UpgradeItem* item = UpgradeItemOf(codeItem);
    if (!item)
        return;
    const int level = *item->level;
    if (textCost)
        textCost->SetText(std::to_string(UpgradeCost(level, maxCost)));
    if (progressBox && Modules::maxLevelItem > 0) {
        // Cast first, since integer division would drop the fraction: level 3 of 6 fills half.
        const float filled = static_cast<float>(level) / static_cast<float>(Modules::maxLevelItem);
        progressBox->SetFillAmount(std::clamp(filled, 0.0f, 1.0f));
    }
}

}  // namespace game
