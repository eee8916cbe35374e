#pragma once

#include <chrono>
#include <cstdint>
#include <functional>
#include <mutex>
#include <string>
#include <unordered_map>

namespace server::scores {

/// List bodies kept until the next commit (and, for a store other processes write to, no
/// longer than `maxAge`).
class ListCache {
public:
    using Clock = std::chrono::steady_clock;

    explicit ListCache(Clock::duration maxAge = Clock::duration::max()) : maxAge(maxAge) {}

    /// The cached body of `key`, or `build()` stored for the next caller unless a commit
    /// landed while it ran.
    std::string Get(const std::string& key, const std::function<std::string()>& build);
    /// Forgets every list; called after each commit.
    void Invalidate();

private:
    struct Entry {
        std::string body;
        Clock::time_point made;
    };
    Clock::duration maxAge;
    std::mutex mutex;
    std::uint64_t generation = 0;
    std::unordered_map<std::string, Entry> entries;
};

}  // namespace server::scores
