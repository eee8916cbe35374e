/*
 * Steps a stored deadline by one period per call, restarting from `now` after a long delay.
 */
#include "engine/platform/FrameLimiter.h"

#include <algorithm>

namespace engine {

void FrameLimiter::SetRate(int fps) {
    if (fps == fps_)
        return;
    fps_ = fps;
    started_ = false;
}

double FrameLimiter::NextDeadline(double now) {
    if (fps_ <= 0)
        return now;
    const double period = 1.0 / fps_;
    if (started_ && now <= deadline_ + 2 * period) {
        deadline_ += period;
    } else {
        started_ = true;
        deadline_ = now + period;
    }
    // At 50 fps, deadline 1.00 and now 1.03 give 1.02, so now is returned.
    return std::max(deadline_, now);
}

}  // namespace engine
