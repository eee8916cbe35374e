#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <utility>

namespace server::scores {

/// Where a player stands as far as the lists care.
struct Standing {
    std::string country;
    std::int64_t score = 0;
    std::int64_t wins = 0;
    /// Has any race result, so is on the race list.
    bool raced = false;

    /// From the stored columns; racers are those the race list holds.
    static Standing Of(std::string country, std::int64_t score, std::int64_t win, std::int64_t lose,
                       std::int64_t fail) {
        return {std::move(country), score, win, win > 0 || lose > 0 || fail > 0};
    }

    bool operator==(const Standing&) const = default;
};

/// What one post of a commit did to its player; a cached list this cannot reach stays as it is.
struct PlayerChange {
    /// None for a player new to the store.
    std::optional<Standing> before;
    Standing after;

    bool operator==(const PlayerChange&) const = default;
};

}  // namespace server::scores
