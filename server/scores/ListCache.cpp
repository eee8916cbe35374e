#include "server/scores/ListCache.h"

namespace server::scores {

std::string ListCache::Get(const std::string& key, const std::function<std::string()>& build) {
    std::uint64_t seen = 0;
    {
        std::lock_guard lock(mutex);
        const auto found = entries.find(key);
        if (found != entries.end() && Clock::now() - found->second.made < maxAge)
            return found->second.body;
        seen = generation;
    }
    const Clock::time_point made = Clock::now();
    std::string body = build();
    std::lock_guard lock(mutex);
    if (generation == seen)
        entries[key] = {body, made};
    return body;
}

void ListCache::Invalidate() {
    std::lock_guard lock(mutex);
    ++generation;
    entries.clear();
}

}  // namespace server::scores
