/*
 * Turns random rolls and amounts into mystery box rewards with plain integer rules that keep no
 * state.
 */
#include "game/progression/MysteryBoxRules.h"

#include <algorithm>
#include <limits>

#include "engine/core/Mathf.h"

namespace game {

int MysteryBoxRules::KindOfRoll(int roll) {
    if (roll < 40)
        return 0;
    if (roll < 60)
        return 1;
    if (roll < 75)
        return 2;
    if (roll < 90)
        return 3;
    return 4;
}

int MysteryBoxRules::CoinsGranted(int amount) {
    if (amount < 100)
        amount = 100;
    // 149 gives 1.49 and so 100; 250 gives 2.5 and so 200; 350 gives 3.5 and so 400.
    return engine::Mathf::RoundHalfEven(amount / 100.0) * 100;
}

int MysteryBoxRules::AddCapped(int counter, int amount, int cap) {
    // Added in 64 bits, so a large sum is cut to the cap or to the largest int instead of
    // overflowing.
    const long long sum = static_cast<long long>(counter) + amount;
    if (cap >= 0 && sum > cap)
        return cap;
    return static_cast<int>(std::min<long long>(sum, std::numeric_limits<int>::max()));
}

}  // namespace game
