/*
 * Pays the reward named by itemBonusViewAds, skis or keys, in a random amount and saves it;
 * another name pays nothing.
 */
#include <algorithm>

#include "engine/core/Mathf.h"
#include "engine/core/Random.h"
#include "game/state/Modules.h"

namespace game {
namespace {

// A draw from the range's rounded ends, the upper one excluded.
int Draw(engine::Vector2 range) {
    using engine::Mathf::RoundHalfEven;
    // A range of 1 to 4 gives 1, 2 or 3.
    return engine::Random::Range(RoundHalfEven(range.x), RoundHalfEven(range.y));
}

}  // namespace

void Modules::SetStatusButShareVideo(engine::GameObject* objButton) {
    if (objButton && hooks.setStatusButShareVideo)
        hooks.setStatusButShareVideo(*objButton);
}

void Modules::RewardKeysSkis() {
    if (itemBonusViewAds == "Skis") {
        // The sum is capped at maxHoverboard; keys have no cap here.
        totalSkis = std::min(totalSkis + Draw(numberSkisBonus), maxHoverboard);
        SaveSkis();
    } else if (itemBonusViewAds == "Key") {
        totalKey += Draw(numberKeyBonus);
        SaveKey();
    }
}

}  // namespace game
