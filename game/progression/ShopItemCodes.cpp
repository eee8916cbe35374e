/*
 * Ties the shop's row codes to the counters, levels and save functions in Modules, and derives a
 * row's total line and an upgrade's price from them. The entries hold pointers, so reading or
 * writing through one reaches the live value. Both lookups return null for a code they don't know,
 * which callers have to check.
 */
#include "game/progression/ShopItemCodes.h"

#include <algorithm>
#include <cmath>

#include "game/state/Modules.h"
#include "game/ui/languages/AllLanguages.h"

namespace game {

const SingleUseItem* SingleUseItemOf(int codeItem) {
    // Static, so the returned pointer stays valid after the call.
    static const SingleUseItem boards{&Modules::totalSkis, &Modules::maxHoverboard,
                                      &Modules::SaveSkis};
    static const SingleUseItem headStarts{&Modules::totalHeadStart, &Modules::maxHeadstart,
                                          &Modules::SaveHeadStart};
    static const SingleUseItem boosters{&Modules::totalScoreBooster, &Modules::maxScorebooster,
                                        &Modules::SaveScoreBooster};
    switch (codeItem) {
        case 2:
            return &boards;
        case 4:
            return &headStarts;
        case 5:
            return &boosters;
        default:
            return nullptr;
    }
}

const UpgradeItem* UpgradeItemOf(int codeItem) {
    // The position in this array is the row code, so reordering the entries would make rows raise
    // the wrong upgrade.
    static const UpgradeItem upgrades[] = {
        {&Modules::levelUpgradeRocket, &Modules::SaveLevelRocket, &AllLanguages::shopJetpack},
        {&Modules::levelUpgradePower, &Modules::SaveLevelPower, &AllLanguages::shopSneaker},
        {&Modules::levelUpgradeMagnet, &Modules::SaveLevelMagnet, &AllLanguages::shopCoinMagnet},
        {&Modules::levelUpgradeXPoint, &Modules::SaveLevelXPoint, &AllLanguages::shop2xMultiplier},
        {&Modules::levelUpgradeCable, &Modules::SaveLevelCable, &AllLanguages::shopHoverbike},
        {&Modules::levelUpgradeSkis, &Modules::SaveLevelSkis, &AllLanguages::shopHoverboard},
    };
    if (codeItem < 0 || codeItem >= static_cast<int>(std::size(upgrades)))
        return nullptr;
    return &upgrades[codeItem];
}

std::string TotalLine(int codeItem, int indexLanguage) {
    if (const SingleUseItem* item = SingleUseItemOf(codeItem))
        return AllLanguages::Text(AllLanguages::shopTotal, indexLanguage) + " " +
               std::to_string(*item->count);
    // Reached by every code without a counter, not just the mystery box.
    return AllLanguages::Text(AllLanguages::shopUseRight, indexLanguage);
}

int UpgradeCost(int level, float maxCost) {
    // A level read from a damaged save may be anything: the doubling stops long before it
    // could overflow, and a negative level costs what the first does.
    const int steps = std::clamp(level, 0, 40) + 1;
    // Level 0 gives 250 × 2 = 500, level 3 gives 4000, and level 9 reaches 256000. The cap is
    // applied while the value is still a double, before the cast to int.
    const double cost = std::min(250.0 * std::pow(2.0, steps), static_cast<double>(maxCost));
    return static_cast<int>(cost);
}

}  // namespace game
