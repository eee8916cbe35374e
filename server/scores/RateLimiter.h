#pragma once

#include <chrono>
#include <mutex>
#include <string>
#include <unordered_map>

namespace server::scores {

/// Requests per second allowed to one address, with bursts of the same size.
class RateLimiter {
public:
    using Clock = std::chrono::steady_clock;

    /// 0 allows everything.
    explicit RateLimiter(double perSecond) : perSecond(perSecond) {}

    /// Takes one request's token from `address`; false when it has none left.
    bool Allow(const std::string& address, Clock::time_point now = Clock::now());

private:
    struct Bucket {
        double tokens;
        Clock::time_point last;
    };
    double Capacity() const { return perSecond < 1.0 ? 1.0 : perSecond; }
    void Prune(Clock::time_point now);

    double perSecond;
    std::mutex mutex;
    std::unordered_map<std::string, Bucket> buckets;
};

}  // namespace server::scores
