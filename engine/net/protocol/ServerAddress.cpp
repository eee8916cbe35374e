/*
 * Splits an address text at its last colon and checks both halves, giving nothing at the first
 * mismatch.
 */
#include "engine/net/protocol/ServerAddress.h"

#include <cctype>
#include <charconv>

namespace engine::net {

std::optional<ServerAddress> ParseServerAddress(std::string_view text) {
    const auto colon = text.rfind(':');
    // The colon's position is also the host's length, so this refuses an empty host and one above
    // 253 characters.
    if (colon == std::string_view::npos || colon == 0 || colon > 253)
        return std::nullopt;
    const auto host = text.substr(0, colon);
    // A colon is not allowed here, so "a:b:80" fails although the split found a port.
    for (const char c : host)
        if (!std::isalnum(static_cast<unsigned char>(c)) && c != '.' && c != '-' && c != '_')
            return std::nullopt;
    const auto digits = text.substr(colon + 1);
    unsigned port = 0;
    const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), port);
    // from_chars takes no sign or space for an unsigned value and stops at the first non-digit.
    // "80x" therefore fails on `end`, "70000" on the range.
    if (digits.empty() || error != std::errc() || end != digits.data() + digits.size() ||
        port < 1 || port > 65535)
        return std::nullopt;
    return ServerAddress{std::string(host), static_cast<std::uint16_t>(port)};
}

}  // namespace engine::net
