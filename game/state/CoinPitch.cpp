/*
 * Picks each coin sound's pitch from the caller's State; `oldTimePlayCoin` is only read here, so
 * the caller must update it.
 */
#include "game/state/CoinPitch.h"

namespace game {

std::optional<float> CoinPitch::Next(State& state, const Range& range, float now) {
    if (now - state.oldTimePlayCoin < kMinInterval)
        return std::nullopt;
    if (state.oldTime == 0 || now - state.oldTime >= kRunBreak) {
        state.pitchCoin = range.minPitch;
    } else {
        // With the default range: 0.75, 0.79, 0.83, up to 0.95.
        state.pitchCoin += range.step;
        if (state.pitchCoin > range.maxPitch)
            state.pitchCoin = range.maxPitch;
    }
    state.oldTime = now;
    return state.pitchCoin;
}

}  // namespace game
