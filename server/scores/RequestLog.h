#pragma once

#include <cstddef>
#include <cstdio>
#include <string_view>

namespace server::scores {

/// One structured line per request: time, method, path, status, answer size, microseconds.
/// Form values, device ids and addresses never appear.
struct RequestLog {
    /// Marks the start of the request handled on this thread.
    static void Begin();
    static void End(std::FILE* log, std::string_view method, std::string_view path, int status,
                    std::size_t bytes);
};

}  // namespace server::scores
