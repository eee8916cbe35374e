#include "game/online/WinStreak.h"

namespace game {

namespace {

struct Tier {
    int wins;
    int cumulativeCoins;
};
constexpr Tier kTiers[] = {{3, 1000}, {10, 6000}, {30, 16000}};
constexpr int kMaxCountedWins = 100;

}  // namespace

WinStreakStep NextWinStreak(int totalWin, int bonusWin) {
    WinStreakStep step{totalWin, bonusWin, 0, 0, false};
    if (totalWin >= kMaxCountedWins)
        return step;
    step.counted = true;
    step.totalWin = totalWin + 1;
    // The highest tier reached pays, once, what the tiers up to it add beyond those paid.
    for (int tier = 2; tier >= 0; --tier) {
        if (step.totalWin < kTiers[tier].wins)
            continue;
        if (bonusWin < tier + 1) {
            const int paid = bonusWin >= 1 ? kTiers[bonusWin - 1].cumulativeCoins : 0;
            step.bonusCoins = kTiers[tier].cumulativeCoins - paid;
            step.bonusWin = tier + 1;
            step.titleNumber = kTiers[tier].wins;
        }
        break;
    }
    return step;
}

}  // namespace game
