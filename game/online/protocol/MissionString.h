#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "game/online/protocol/ScoreProtocol.h"

namespace game::protocol {

/// The mission the server hands out: `date;id;itemKind;count;rewardKind;rewardAmount`.
struct MissionString {
    std::string date;
    std::string id;
    int itemKind = 0;
    int count = 0;
    int rewardKind = 0;
    int rewardAmount = 0;

    /// Reads a mission string; nullopt unless it has six fields, store-safe characters, a known
    /// item and reward kind, a count of at least one and digits where numbers belong.
    static std::optional<MissionString> Parse(std::string_view text,
                                              int itemKinds = ScoreProtocol::missionItemKinds);
    /// Why `Parse` refuses the text; empty when it is accepted.
    static std::string Problem(std::string_view text, int itemKinds = ScoreProtocol::missionItemKinds);
    std::string ToString() const;
};

}  // namespace game::protocol
