#include "server/scores/ListCache.h"

#include <utility>

namespace server::scores {

using game::protocol::PlayerListBody;
using game::protocol::PlayerRow;

void ListCache::Entry::Keep(const std::vector<PlayerRow>& built) {
    body = PlayerListBody::Write(built);
    rows = built.size();
    last = built.empty() ? 0 : built.back().score;
}

bool ListCache::Entry::Reaches(const Standing& standing) const {
    const bool wins = reach.order == ListReach::Order::wins;
    const bool member = wins ? standing.raced : (reach.country.empty() || standing.country == reach.country);
    if (!member)
        return false;
    // A list shorter than its limit holds every player it ranks. In a full one only a player
    // ranked at least with its last row is, or can get, in it; ties may go either way.
    if (rows < static_cast<std::size_t>(reach.limit))
        return true;
    return (wins ? standing.wins : standing.score) >= last;
}

bool ListCache::Fresh(const Entry& entry) const {
    return maxAge == Clock::duration::max() || Clock::now() - entry.made < maxAge;
}

std::string ListCache::Get(const std::string& key, const Builder& build, const ListReach& reach) {
    std::unique_lock lock(mutex);
    const auto found = entries.find(key);
    if (found != entries.end() && Fresh(found->second)) {
        found->second.lastRead = Clock::now();
        return found->second.body;
    }
    // A build begun before the last commit may miss it; only a later one may be shared.
    const auto running = building.find(key);
    if (running != building.end() && running->second.generation == generation) {
        std::shared_future<std::string> body = running->second.body;
        lock.unlock();
        return body.get();
    }
    return BuildMissing(key, build, reach, lock);
}

std::string ListCache::BuildMissing(const std::string& key, const Builder& build, const ListReach& reach,
                                    std::unique_lock<std::mutex>& lock) {
    const std::uint64_t seen = generation;
    std::promise<std::string> result;
    building[key] = {seen, result.get_future().share()};
    lock.unlock();
    // Called with the lock held; a newer build of the key may have taken the slot meanwhile.
    const auto finished = [&] {
        const auto mine = building.find(key);
        if (mine != building.end() && mine->second.generation == seen)
            building.erase(mine);
    };
    const Clock::time_point made = Clock::now();
    Entry entry{{}, made, build, reach, 0, 0, made};
    try {
        entry.Keep(build());
    } catch (...) {
        result.set_exception(std::current_exception());
        lock.lock();
        finished();
        throw;
    }
    result.set_value(entry.body);
    lock.lock();
    finished();
    if (generation == seen)
        entries[key] = entry;
    return entry.body;
}

void ListCache::Refresh(const std::vector<PlayerChange>& changes) {
    RefreshWhere([&](const Entry& entry) {
        for (const PlayerChange& change : changes)
            if ((change.before && entry.Reaches(*change.before)) || entry.Reaches(change.after))
                return true;
        return false;
    });
}

void ListCache::Refresh() {
    RefreshWhere([](const Entry&) { return true; });
}

void ListCache::RefreshWhere(const std::function<bool(const Entry&)>& touched) {
    std::vector<std::pair<std::string, Builder>> wanted;
    std::uint64_t seen = 0;
    {
        std::lock_guard lock(mutex);
        seen = ++generation;
        const Clock::time_point now = Clock::now();
        std::size_t kept = 0;
        for (auto it = entries.begin(); it != entries.end();) {
            if (now - it->second.lastRead > unreadMax || kept >= keptMax) {
                it = entries.erase(it);
                continue;
            }
            ++kept;
            // An aged list too: commits may come faster than a reader can build it, and a
            // reader's build that a commit overtakes is not kept.
            if (touched(it->second) || !Fresh(it->second))
                wanted.emplace_back(it->first, it->second.build);
            ++it;
        }
    }
    // Readers keep the bodies from before this commit meanwhile: its posts are not answered yet.
    for (auto& [key, build] : wanted) {
        const Clock::time_point made = Clock::now();
        std::vector<PlayerRow> rows;
        bool built = true;
        try {
            rows = build();
        } catch (...) {
            built = false;
        }
        std::lock_guard lock(mutex);
        const auto found = entries.find(key);
        if (found == entries.end() || generation != seen)
            continue;
        if (!built) {
            entries.erase(found);
            continue;
        }
        found->second.Keep(rows);
        found->second.made = made;
    }
}

}  // namespace server::scores
