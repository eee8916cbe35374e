#pragma once

namespace game {

/// What one more race win pays: the tier reached, its coins and its title number.
struct WinStreakStep {
    int totalWin = 0;
    int bonusWin = 0;
    int bonusCoins = 0;
    /// "3", "10" or "30" when a tier pays; 0 when none does.
    int titleNumber = 0;
    /// False when the streak is full (100 wins) and nothing changes or is saved.
    bool counted = false;
};

/// The streak step of a win from the saved counters: tiers pay up to 1000 coins in all at 3 wins,
/// 6000 at 10 and 16000 at 30, less what earlier tiers paid.
WinStreakStep NextWinStreak(int totalWin, int bonusWin);

}  // namespace game
