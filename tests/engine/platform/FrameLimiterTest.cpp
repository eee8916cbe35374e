/*
 * Checks that FrameLimiter spaces frames on an even grid of deadlines instead of waiting a fixed
 * time after each frame. Time comes from a manual clock, so nothing sleeps and results can be
 * compared closely. The tests cover frames that fit, wake late, overrun slightly or stall, and
 * then changes of rate.
 */
#include <gtest/gtest.h>

#include "engine/core/Clock.h"
#include "engine/platform/FrameLimiter.h"

namespace {

constexpr double kPeriod = 1.0 / 60;

// A loop on a manual clock: each frame does `work` seconds, then waits for its deadline.
struct Loop {
    engine::ManualClock clock;
    engine::FrameLimiter limiter;
    double Frame(double work) {
        clock.Advance(work);
        const double deadline = limiter.NextDeadline(clock.Now());
        // A deadline in the past would make the next line move the clock backwards.
        EXPECT_GE(deadline, clock.Now());
        clock.Advance(deadline - clock.Now());
        return deadline;
    }
};

TEST(FrameLimiter, DeadlinesFollowAnEvenCadenceWhateverEachFrameTakes) {
    Loop loop;
    loop.limiter.SetRate(60);
    const double first = loop.Frame(0.004);
    // The first frame has no earlier deadline to follow, so its own is one period after now: 0.004
    // + 0.01667 = 0.02067 s.
    EXPECT_NEAR(first, 0.004 + kPeriod, 1e-12);
    // All of these are shorter than a period of about 0.01667 s, even the last one, so no frame
    // misses its deadline.
    const double works[] = {0.001, 0.015, 0.0, 0.010, 0.0166};
    for (int i = 0; i < 5; ++i)
        EXPECT_NEAR(loop.Frame(works[i]), first + (i + 1) * kPeriod, 1e-9) << i;
}

TEST(FrameLimiter, ASleepThatEndsLateIsMadeUpByTheNextFrame) {
    Loop loop;
    loop.limiter.SetRate(60);
    const double first = loop.Frame(0);
    loop.clock.Advance(0.003);  // woke 3 ms late
    const double second = loop.limiter.NextDeadline(loop.clock.Now());
    // The late 3 ms come out of the next wait: about 13.7 ms remain instead of 16.7.
    EXPECT_NEAR(second, first + kPeriod, 1e-9);
    // 600 frames later the mean rate is still exactly 60.
    double last = second;
    loop.clock.Advance(second - loop.clock.Now());
    for (int i = 0; i < 600; ++i)
        last = loop.Frame(0.002);
    // There are 601 periods between the two: one up to the second deadline and 600 in the loop.
    EXPECT_NEAR((last - first) / 601, kPeriod, 1e-12);
}

TEST(FrameLimiter, AFrameLongerThanAPeriodStartsAfreshWithoutABurst) {
    Loop loop;
    loop.limiter.SetRate(60);
    loop.Frame(0);
    // Half a second is 30 periods. Keeping the old grid would release many frames without a wait,
    // so the grid restarts from now.
    loop.clock.Advance(0.5);  // a stall: loading a scene
    const double now = loop.clock.Now();
    const double deadline = loop.limiter.NextDeadline(now);
    EXPECT_NEAR(deadline, now + kPeriod, 1e-12);
    loop.clock.Advance(deadline - now);
    EXPECT_NEAR(loop.Frame(0), deadline + kPeriod, 1e-12);
}

TEST(FrameLimiter, LateByLessThanAPeriodDoesNotWaitButKeepsTheCadence) {
    Loop loop;
    loop.limiter.SetRate(60);
    const double first = loop.Frame(0);
    loop.clock.Advance(kPeriod * 1.5);  // this frame overran its deadline by half a period
    const double now = loop.clock.Now();
    // This call also moves the grid on, so the next one, made at the same time, returns a deadline
    // half a period ahead.
    EXPECT_DOUBLE_EQ(loop.limiter.NextDeadline(now), now);  // no wait
    EXPECT_NEAR(loop.limiter.NextDeadline(now), first + 2 * kPeriod, 1e-9);  // back on the grid
}

TEST(FrameLimiter, NoRateMeansNoWaitAndANewRateTakesItsOwnPeriod) {
    engine::FrameLimiter limiter;
    EXPECT_DOUBLE_EQ(limiter.NextDeadline(2.0), 2.0);
    limiter.SetRate(30);
    EXPECT_NEAR(limiter.NextDeadline(2.0), 2.0 + 1.0 / 30, 1e-12);
    limiter.SetRate(60);
    // The old rate had its deadline at about 2.033, already passed; the new period is counted from
    // 2.1.
    EXPECT_NEAR(limiter.NextDeadline(2.1), 2.1 + kPeriod, 1e-12);
    limiter.SetRate(0);
    EXPECT_DOUBLE_EQ(limiter.NextDeadline(3.0), 3.0);
}

}  // namespace
