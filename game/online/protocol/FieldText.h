#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace game::protocol {

/// Splitting and number reading shared by the semicolon-separated strings of the protocol.
struct FieldText {
    /// Splits at every `separator`; "a;;b" gives three fields, "" gives one empty field.
    static std::vector<std::string_view> Split(std::string_view text, char separator);
    /// A decimal of 1 to 9 digits and nothing else (no sign, no space), so it fits an int.
    static std::optional<int> ParseCount(std::string_view text);
    /// A decimal integer with an optional leading '-', up to 18 digits.
    static std::optional<std::int64_t> ParseInteger(std::string_view text);
    /// Splits a store string at ';' into exactly `count` store-safe fields; otherwise leaves
    /// `fields` empty and returns why (naming the string as `what`).
    static std::string SplitStored(std::string_view text, std::size_t count, std::string_view what,
                                   std::vector<std::string_view>& fields);
    /// Only letters, digits and `,./-`: the characters the game's store reads back unchanged.
    static bool IsStoreSafe(std::string_view text);
};

}  // namespace game::protocol
