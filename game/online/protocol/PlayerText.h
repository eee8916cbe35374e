#pragma once

#include <string>
#include <string_view>

namespace game::protocol {

/// Cleans the free text of a player before it goes into everyone's list.
struct PlayerText {
    /// Drops ';', line breaks, control characters and broken UTF-8; keeps at most 64 characters.
    /// An empty result becomes "Null".
    static std::string SanitizeName(std::string_view name);
    /// An http(s) address without ';', whitespace or control characters, at most 512 bytes;
    /// anything else becomes "Null".
    static std::string SanitizeAvatar(std::string_view avatar);
    /// Two letters A-Z; anything else (including "Null") becomes "Null".
    static std::string SanitizeCountry(std::string_view country);
};

}  // namespace game::protocol
