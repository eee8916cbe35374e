#pragma once

namespace engine {

/// Frame deadlines at an even rate, in seconds of one clock: each frame may start one period
/// after the last deadline, so sleeping a little late never lowers the rate. A frame later than a
/// whole period starts the cadence afresh instead of racing to catch up.
class FrameLimiter {
public:
    /// Frames per second; 0 or less: no limit.
    void SetRate(int fps);
    int rate() const { return fps_; }
    /// When the frame after the one ending at `now` may start (never before `now`).
    double NextDeadline(double now);
    /// Forgets the cadence; the next deadline is one period after its `now`.
    void Reset() { started_ = false; }

private:
    int fps_ = 0;
    bool started_ = false;
    double deadline_ = 0;
};

}  // namespace engine
