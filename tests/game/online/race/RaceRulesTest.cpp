/*
 * Table-driven checks of two pure race rules: joining and splitting the list of player names, and
 * the coins paid for a streak of wins. Neither needs a scene or a network. The streak step takes
 * the wins and the paid tier before a win and returns the values after it.
 */
#include <gtest/gtest.h>

#include "game/online/NetworkMagnager.h"
#include "game/online/WinStreak.h"

namespace {

using game::NetworkMagnager;

TEST(NameList, JoinsAndSplitsAtTheSeparatorKeepingEmptyNames) {
    // Each row is checked in both directions, so n separators must stand for n + 1 names. A
    // trailing separator therefore yields a last, empty name.
    const struct {
        std::string text;
        std::vector<std::string> names;
    } cases[] = {
        {"Ann;Bo", {"Ann", "Bo"}},
        {"Ann;Bo;", {"Ann", "Bo", ""}},
        {"Ann", {"Ann"}},
        {";", {"", ""}},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(NetworkMagnager::ExportDataArray(c.text, ";"), c.names) << c.text;
        EXPECT_EQ(NetworkMagnager::ImportDataArray(c.names, ";"), c.text) << c.text;
    }
}

TEST(WinStreak, EachTierPaysWhatItAddsToTheTiersAlreadyPaid) {
    // Tiers fall at 3, 10 and 30 wins and add 1000, 5000 and 10000 coins. The tenth win with
    // nothing paid yet gives 1000 + 5000 = 6000; with tier 1 paid it gives 5000.
    const struct {
        int totalWin, bonusWin;  // before the win
        int coins, bonusWinAfter, title;
    } cases[] = {
        {0, 0, 0, 0, 0},          {1, 0, 0, 0, 0},          {2, 0, 1000, 1, 3},
        {3, 1, 0, 1, 0},          {8, 0, 1000, 1, 3},       {9, 0, 6000, 2, 10},
        {9, 1, 5000, 2, 10},      {12, 2, 0, 2, 0},         {12, 3, 0, 3, 0},
        {29, 0, 16000, 3, 30},    {29, 1, 15000, 3, 30},    {29, 2, 10000, 3, 30},
        {30, 3, 0, 3, 0},         {99, 3, 0, 3, 0},
    };
    for (const auto& c : cases) {
        const auto step = game::NextWinStreak(c.totalWin, c.bonusWin);
        EXPECT_TRUE(step.counted) << c.totalWin;
        EXPECT_EQ(step.totalWin, c.totalWin + 1) << c.totalWin;
        EXPECT_EQ(step.bonusCoins, c.coins) << c.totalWin << "/" << c.bonusWin;
        EXPECT_EQ(step.bonusWin, c.bonusWinAfter) << c.totalWin << "/" << c.bonusWin;
        EXPECT_EQ(step.titleNumber, c.title) << c.totalWin << "/" << c.bonusWin;
    }
}

TEST(WinStreak, AFullStreakCountsNothingMore) {
    // At 100 wins the total stays put, whereas 99 in the table above still moves to 100.
    const auto step = game::NextWinStreak(100, 3);
    EXPECT_FALSE(step.counted);
    EXPECT_EQ(step.totalWin, 100);
    EXPECT_EQ(step.bonusCoins, 0);
}

}  // namespace
