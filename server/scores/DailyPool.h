#pragma once

#include <chrono>
#include <string>
#include <vector>

#include "game/online/protocol/ChallengeString.h"
#include "game/online/protocol/MissionString.h"

namespace server::scores {

/// The missions and challenges the server hands out, one of each per UTC day.
class DailyPool {
public:
    /// Reads a pool file; throws std::runtime_error naming the file and the first bad entry.
    static DailyPool Load(const std::string& path);
    /// Reads pool JSON: {"missions": [{"id", "item", "count", "reward", "amount"}...],
    /// "challenges": [{"id", "word", "reward", "low", "high"}...]}.
    static DailyPool Parse(const std::string& json);

    /// The day's mission string, field 0 the date (YYYY-MM-DD) and field 1 the entry's id.
    std::string MissionFor(std::chrono::sys_days day) const;
    std::string ChallengeFor(std::chrono::sys_days day) const;

    std::size_t MissionCount() const { return missions.size(); }
    std::size_t ChallengeCount() const { return challenges.size(); }

    static std::string DateText(std::chrono::sys_days day);

private:
    std::vector<game::protocol::MissionString> missions;
    std::vector<game::protocol::ChallengeString> challenges;
};

}  // namespace server::scores
