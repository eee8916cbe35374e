#pragma once

#include <string>
#include <string_view>

namespace engine::net {

/// Empty when `name` may be used as a player name, else the reason it may not.
std::string CheckPlayerName(std::string_view name);
/// Empty when `name` may name a room, else the reason.
std::string CheckRoomName(std::string_view name);

}  // namespace engine::net
