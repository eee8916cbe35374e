#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "game/online/protocol/WebForm.h"

namespace game::protocol {

/// What a score post carries: one device's best score, race tally and shown identity.
struct PlayerRecord {
    std::string idUser;
    std::string name = "Null";
    std::string avatar = "Null";
    std::int64_t score = 0;
    std::string country = "Null";
    int win = 0;
    int lose = 0;
    int fail = 0;

    /// The nine post fields in the order the server expects them.
    WebForm ToForm() const;
    /// Reads a post form: the table must be the players' one, the device id present, the numbers
    /// decimal (the tally not negative). Name, picture and country come back sanitised.
    /// On refusal `problem` says why.
    static std::optional<PlayerRecord> FromForm(const WebForm& form, std::string* problem = nullptr);
};

}  // namespace game::protocol
