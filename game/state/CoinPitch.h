#pragma once

#include <optional>

namespace game {

/// The coin sound's pitch run: coins in quick succession rise in pitch, a pause starts again low.
class CoinPitch {
public:
    /// The pitch state kept between coins (all in seconds of scaled time, except the pitch).
    struct State {
        float pitchCoin = 0.95f;
        float oldTime = 0;          ///< last coin that started or continued a run; 0: none yet
        float oldTimePlayCoin = 0;  ///< last coin actually played
    };
    /// The pitch range and step.
    struct Range {
        float minPitch = 0.75f;
        float maxPitch = 0.95f;
        float step = 0.04f;
    };

    /// Coin sounds closer together than this are dropped.
    static constexpr float kMinInterval = 0.1f;
    /// A pause at least this long starts the run again at the lowest pitch.
    static constexpr float kRunBreak = 0.5f;

    /// Advances the run for a coin at `now`; the pitch to play, or none inside the throttle window.
    static std::optional<float> Next(State& state, const Range& range, float now);
};

}  // namespace game
