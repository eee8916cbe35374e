#pragma once

#include <chrono>

namespace engine {

/// Source of real time for the frame loop; tests inject a manual one.
class Clock {
public:
    virtual ~Clock() = default;
    /// Seconds since some fixed start.
    virtual double Now() const = 0;
};

/// The machine's monotonic clock.
class SteadyClock final : public Clock {
public:
    double Now() const override {
        using namespace std::chrono;
        return duration<double>(steady_clock::now() - start_).count();
    }

private:
    std::chrono::steady_clock::time_point start_ = std::chrono::steady_clock::now();
};

/// A clock that moves only when told to: deterministic frames for tests and headless runs.
class ManualClock final : public Clock {
public:
    double Now() const override { return now_; }
    void Advance(double seconds) { now_ += seconds; }

private:
    double now_ = 0;
};

}  // namespace engine
