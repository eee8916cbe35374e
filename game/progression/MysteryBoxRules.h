#pragma once

namespace game {

/// How a mystery box turns a draw into a reward: pure rules, shared with the tests.
struct MysteryBoxRules {
    /// Reward kind (0 coins, 1 keys, 2 hoverboards, 3 head starts, 4 score boosters) of a roll
    /// 0..99: 40 %, 20 %, 15 %, 15 %, 10 %.
    static int KindOfRoll(int roll);
    /// Coins actually granted for a drawn amount: at least 100, to the nearest hundred (halves to
    /// the even hundred).
    static int CoinsGranted(int amount);
    /// A counter after adding to it, held at the cap (a cap below 0 means none).
    static int AddCapped(int counter, int amount, int cap);
};

}  // namespace game
