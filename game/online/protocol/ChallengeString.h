#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "game/online/protocol/ScoreProtocol.h"

namespace game::protocol {

/// The challenge the server hands out: `date;id;WORD;rewardKind;low,high`.
struct ChallengeString {
    std::string date;
    std::string id;
    std::string word;
    int rewardKind = 0;
    int rewardLow = 0;
    int rewardHigh = 0;

    /// Reads a challenge string; nullopt unless it has five fields, store-safe characters, a
    /// non-empty word of `letters`, a known reward kind and a range "low,high" with low <= high.
    static std::optional<ChallengeString> Parse(std::string_view text,
                                                std::string_view letters = ScoreProtocol::challengeLetters);
    /// Why `Parse` refuses the text; empty when it is accepted.
    static std::string Problem(std::string_view text,
                               std::string_view letters = ScoreProtocol::challengeLetters);
    std::string ToString() const;
};

}  // namespace game::protocol
