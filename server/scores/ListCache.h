#pragma once

#include <chrono>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <future>
#include <mutex>
#include <set>
#include <string>
#include <unordered_map>

namespace server::scores {

/// List bodies ready to hand out. After each commit the lists read lately are built again
/// before that commit's posts are answered, so a reader never waits on the store and never
/// misses an answered post. For a store other processes write to, a list is also built again
/// once older than `maxAge`.
class ListCache {
public:
    using Clock = std::chrono::steady_clock;
    using Builder = std::function<std::string()>;

    /// `keptMax` bounds the lists kept (and so rebuilt per commit); beyond it the others are forgotten, as
    /// are lists nobody read for `unreadMax`.
    explicit ListCache(Clock::duration maxAge = Clock::duration::max(), std::size_t keptMax = 128,
                       Clock::duration unreadMax = std::chrono::seconds(10))
        : maxAge(maxAge), keptMax(keptMax), unreadMax(unreadMax) {}

    /// The body of `key`. On a miss `build()` runs (callers missing the same list together
    /// share one run) and is kept unless a commit landed while it ran. `build` is kept too,
    /// to build the list again after later commits: every commit for a list without a
    /// `country`, only those touching it for one with.
    std::string Get(const std::string& key, const Builder& build, const std::string& country = {});
    /// Builds again the lists read lately that the commit touched and forgets those nobody
    /// read; called after each commit, before the posts of it are answered. A list whose build
    /// fails is dropped.
    void Refresh(const std::set<std::string>& countries);
    /// The same for a commit that may have touched every list.
    void Refresh();

private:
    struct Entry {
        std::string body;
        Clock::time_point made;
        Builder build;
        std::string country;
        Clock::time_point lastRead;
    };
    struct Build {
        std::uint64_t generation;
        std::shared_future<std::string> body;
    };
    bool Fresh(const Entry& entry) const;
    std::string BuildMissing(const std::string& key, const Builder& build, const std::string& country,
                             std::unique_lock<std::mutex>& lock);
    void RefreshWhere(const std::function<bool(const Entry&)>& touched);

    Clock::duration maxAge;
    std::size_t keptMax;
    Clock::duration unreadMax;
    std::mutex mutex;
    std::uint64_t generation = 0;
    std::unordered_map<std::string, Entry> entries;
    std::unordered_map<std::string, Build> building;
};

}  // namespace server::scores
