#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace game::protocol {

/// One line of a player list: `name;avatar;score`.
struct PlayerRow {
    std::string name;
    std::string avatar;
    std::int64_t score = 0;
    /// Line number counted from 1 (an empty or skipped line still uses one up).
    int rank = 0;

    bool operator==(const PlayerRow&) const = default;
};

/// The answer of the list scripts.
struct PlayerListBody {
    /// Rows joined by line feeds in the given order; "null" for no rows. Names and pictures are
    /// expected sanitised already.
    static std::string Write(const std::vector<PlayerRow>& rows);
    /// Rows of a body; "null" or empty gives none. Lines with under three fields or a score that
    /// is not an integer are skipped; further fields are ignored.
    static std::vector<PlayerRow> Read(std::string_view body);
};

}  // namespace game::protocol
