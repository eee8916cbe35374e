/*
 * Gives each address a bucket of tokens that refills with time and pays one token per request. At
 * 5 a second, a bucket holding 2 has 4 after 0.4 seconds, and 3 once the request is allowed.
 */
#include "server/scores/RateLimiter.h"

#include <algorithm>

namespace server::scores {

namespace {
// Beyond this many addresses, full buckets are forgotten so the table cannot grow without end.
constexpr std::size_t kPruneAbove = 100000;
}  // namespace

bool RateLimiter::Allow(const std::string& address, Clock::time_point now) {
    if (perSecond <= 0)
        return true;
    std::lock_guard lock(mutex);
    if (buckets.size() > kPruneAbove)
        Prune(now);
    auto [it, added] = buckets.try_emplace(address, Bucket{Capacity(), now});
    Bucket& bucket = it->second;
    const double elapsed = std::chrono::duration<double>(now - bucket.last).count();
    bucket.tokens = std::min(Capacity(), bucket.tokens + std::max(0.0, elapsed) * perSecond);
    bucket.last = std::max(bucket.last, now);
    if (bucket.tokens < 1.0)
        return false;
    bucket.tokens -= 1.0;
    return true;
}

// Needs the mutex held, as Allow does. A bucket that has refilled equals a new one, so dropping it
// changes no later answer.
void RateLimiter::Prune(Clock::time_point now) {
    std::erase_if(buckets, [&](const auto& entry) {
        const double idle = std::chrono::duration<double>(now - entry.second.last).count();
        return entry.second.tokens + idle * perSecond >= Capacity();
    });
}

}  // namespace server::scores
