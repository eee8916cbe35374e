#pragma once

// Memory figures of this process, read from /proc/self/status.
#include <fstream>
#include <string>
#include <string_view>

namespace bench_support {

/// The kilobytes of a status field such as "VmRSS" (now) or "VmHWM" (peak); 0 where it cannot
/// be read.
inline long StatusKilobytes(std::string_view field) {
    std::ifstream status("/proc/self/status");
    const std::string prefix = std::string(field) + ":";
    std::string line;
    while (std::getline(status, line)) {
        if (line.rfind(prefix, 0) == 0)
            return std::stol(line.substr(prefix.size()));
    }
    return 0;
}

}  // namespace bench_support
