#pragma once

#include <string>
#include <vector>

namespace game {

/// What a single-use row of the shop sells: the counter it adds to, its cap and its writer.
struct SingleUseItem {
    int* count;
    const int* cap;
    void (*save)();
};

/// What an upgrade row raises: the level, its writer and the row's title.
struct UpgradeItem {
    int* level;
    void (*save)();
    const std::vector<std::string>* title;
};

/// The counter of a single-use row by its code (2 boards, 4 head starts, 5 score boosters);
/// null for the mystery box (3), opened at once, and for any other code.
const SingleUseItem* SingleUseItemOf(int codeItem);
/// The upgrade by its row code: 0 jetpack, 1 sneakers, 2 magnet, 3 multiplier, 4 hoverbike,
/// 5 hoverboard; null for any other code.
const UpgradeItem* UpgradeItemOf(int codeItem);
/// A single-use row's total line in a language: "Total: N", or the mystery box's
/// use-right-away note.
std::string TotalLine(int codeItem, int indexLanguage);
/// What the next level of an upgrade at `level` costs: 250 × 2^(level+1), at most maxCost.
int UpgradeCost(int level, float maxCost);

}  // namespace game
