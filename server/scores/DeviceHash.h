#pragma once

#include <string>
#include <string_view>

namespace server::scores {

/// The only form in which a device id is kept: its SHA-256 as 64 lower-case hex digits.
struct DeviceHash {
    static std::string Of(std::string_view deviceId);
};

}  // namespace server::scores
