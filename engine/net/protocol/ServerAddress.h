#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace engine::net {

/// Where the game finds the room relay unless the `roomServer` setting says otherwise.
inline constexpr const char* kDefaultRoomServer = "127.0.0.1:7777";

struct ServerAddress {
    std::string host;
    std::uint16_t port = 0;
};

/// "HOST:PORT" with a non-empty host of letters, digits, '.', '-' or '_' and a port 1–65535;
/// nothing for any other text.
std::optional<ServerAddress> ParseServerAddress(std::string_view text);

}  // namespace engine::net
