/*
 * Checks the plain arithmetic behind the mystery box: which kind a roll gives, how drawn coins are
 * rounded, and how counters are capped.
 */
#include <gtest/gtest.h>

#include "game/progression/MysteryBoxRules.h"

using game::MysteryBoxRules;

// Each pair of cases sits on the two ends of a kind's range. Rolls 0 to 99 split into shares of
// 40, 20, 15, 15 and 10.
TEST(MysteryBoxRules, RollsFallIntoTheKindsAtTheirShareBoundaries) {
    const struct {
        int roll, kind;
    } cases[] = {{0, 0},  {39, 0}, {40, 1}, {59, 1}, {60, 2},
                 {74, 2}, {75, 3}, {89, 3}, {90, 4}, {99, 4}};
    for (const auto& c : cases)
        EXPECT_EQ(MysteryBoxRules::KindOfRoll(c.roll), c.kind) << "roll " << c.roll;
}

// A tie goes to the even hundred: 150 and 250 both give 200, while 350 gives 400. A draw of 40
// would round to 0 and is lifted to 100.
TEST(MysteryBoxRules, CoinsAreAtLeastAHundredAndRoundToTheEvenHundred) {
    const struct {
        int drawn, granted;
    } cases[] = {{130, 100}, {150, 200}, {250, 200},   {40, 100},
                 {0, 100},   {350, 400}, {1999, 2000}, {2000, 2000}};
    for (const auto& c : cases)
        EXPECT_EQ(MysteryBoxRules::CoinsGranted(c.drawn), c.granted) << "drawn " << c.drawn;
}

TEST(MysteryBoxRules, CountersStopAtTheirCap) {
    EXPECT_EQ(MysteryBoxRules::AddCapped(9, 3, 10), 10);  // nine head starts and three more
    EXPECT_EQ(MysteryBoxRules::AddCapped(5, 2, 7), 7);
    EXPECT_EQ(MysteryBoxRules::AddCapped(5, 1, 7), 6);
    // A cap of -1 means no cap, yet the sum would pass the largest int by 1353, so it stops there.
    EXPECT_EQ(MysteryBoxRules::AddCapped(2147483000, 2000, -1), 2147483647) << "no wrap-around";
}
