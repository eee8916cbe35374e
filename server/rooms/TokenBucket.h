#pragma once

#include <algorithm>

namespace server {

/// Allows `rate` messages a second with bursts up to `burst`; times are seconds.
class TokenBucket {
public:
    TokenBucket(double rate, double burst, double now)
        : rate_(rate), burst_(burst), tokens_(burst), last_(now) {}

    /// Takes one token if there is one.
    bool Take(double now) {
        tokens_ = std::min(burst_, tokens_ + std::max(0.0, now - last_) * rate_);
        last_ = std::max(last_, now);
        if (tokens_ < 1)
            return false;
        tokens_ -= 1;
        return true;
    }

private:
    double rate_, burst_, tokens_, last_;
};

}  // namespace server
