#pragma once

#include <chrono>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <future>
#include <mutex>
#include <string>
#include <unordered_map>
#include <vector>

#include "game/online/protocol/PlayerListBody.h"
#include "server/scores/PlayerChange.h"

namespace server::scores {

/// Which players a list ranks and by what: what a commit must reach to change it.
struct ListReach {
    enum class Order { best, wins };
    Order order = Order::best;
    /// Only players of this country; empty for everyone.
    std::string country;
    /// The most rows it holds.
    int limit = 0;
};

/// List bodies ready to hand out. After each commit the lists read lately that it can have
/// changed are built again before that commit's posts are answered, so a reader never waits on
/// the store and never misses an answered post. For a store other processes write to, a list is
/// also built again once older than `maxAge`.
class ListCache {
public:
    using Clock = std::chrono::steady_clock;
    using Builder = std::function<std::vector<game::protocol::PlayerRow>()>;

    /// `keptMax` bounds the lists kept; beyond it the others are forgotten, as are lists nobody
    /// read for `unreadMax`.
    explicit ListCache(Clock::duration maxAge = Clock::duration::max(), std::size_t keptMax = 128,
                       Clock::duration unreadMax = std::chrono::seconds(10))
        : maxAge(maxAge), keptMax(keptMax), unreadMax(unreadMax) {}

    /// The body of `key`. On a miss `build()` runs (callers missing the same list together
    /// share one run) and is kept unless a commit landed while it ran. `build` is kept too,
    /// to build the list again after later commits that reach it.
    std::string Get(const std::string& key, const Builder& build, const ListReach& reach);
    /// Builds again the lists read lately that the commit can have changed or that have aged,
    /// and forgets those nobody read; called after each commit, before the posts of it are
    /// answered. A list whose build fails is dropped.
    void Refresh(const std::vector<PlayerChange>& changes);
    /// The same for a commit that may have touched every list.
    void Refresh();

private:
    struct Entry {
        std::string body;
        Clock::time_point made;
        Builder build;
        ListReach reach;
        std::size_t rows = 0;
        /// The ranking value (score or wins) of its last row.
        std::int64_t last = 0;
        Clock::time_point lastRead;

        void Keep(const std::vector<game::protocol::PlayerRow>& built);
        bool Reaches(const Standing& standing) const;
    };
    struct Build {
        std::uint64_t generation;
        std::shared_future<std::string> body;
    };
    bool Fresh(const Entry& entry) const;
    std::string BuildMissing(const std::string& key, const Builder& build, const ListReach& reach,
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
