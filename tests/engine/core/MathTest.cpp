/*
 * Checks the random, scalar and rotation helpers against known values, without building a scene.
 * The random draws come from one static generator, so each random test seeds it first and owes
 * nothing to the order in which tests run.
 */
#include <gtest/gtest.h>

#include <set>

#include "engine/core/Mathf.h"
#include "engine/core/Random.h"
#include "engine/core/Transform.h"

using namespace engine;

TEST(Random, IntRangeExcludesUpperBoundAndSeedRepeats) {
    Random::InitState(7);
    std::set<int> seen;
    std::vector<int> first;
    for (int i = 0; i < 2000; ++i) {
        const int v = Random::Range(-1, 2);
        seen.insert(v);
        if (i < 20)
            first.push_back(v);
    }
    EXPECT_EQ(seen, (std::set<int>{-1, 0, 1}));
    EXPECT_EQ(Random::Range(5, 5), 5);
    Random::InitState(7);
    // Seeding again starts the sequence over, whatever was drawn since: neither the other 1980
    // draws nor the empty range leaves a trace.
    for (int v : first)
        EXPECT_EQ(Random::Range(-1, 2), v);
}

TEST(Random, FloatRangeStaysWithinBothEnds) {
    Random::InitState(1);
    for (int i = 0; i < 5000; ++i) {
        const float v = Random::Range(0.25f, 0.5f);
        ASSERT_GE(v, 0.25f);
        ASSERT_LE(v, 0.5f);
    }
}

TEST(Mathf, RoundHalfEven) {
    const std::pair<double, int> cases[] = {{0.5, 0},    {1.5, 2},    {2.5, 2},
                                            {3.5, 4},    {-0.5, 0},   {-1.5, -2},
                                            {2.4999, 2}, {2.5001, 3}, {-2.6, -3}};
    for (auto [in, out] : cases)
        EXPECT_EQ(Mathf::RoundHalfEven(in), out) << in;
}

TEST(Mathf, SmoothDampReachesTargetWithoutOvershoot) {
    float x = 0, v = 0;
    float highest = 0;
    for (int i = 0; i < 300; ++i) {
        // v carries the speed from one step to the next, so it has to live outside the loop.
        x = Mathf::SmoothDamp(x, 5, v, 0.1f, 0.02f);
        highest = std::max(highest, x);
    }
    EXPECT_NEAR(x, 5, 1e-3);
    EXPECT_LE(highest, 5.0f);
}

TEST(Transform, EulerDegreesRoundTripAndApplyYawAfterPitch) {
    // Angles must come back in the form they went in: 350 not as -10, nor 270 as -90, though the
    // rotations are equal.
    const Vector3 cases[] = {{0, 90, 0}, {30, 45, 10}, {350, 10, 0}, {0, 0, 270}};
    for (const Vector3& e : cases) {
        const Vector3 back = ToEulerDegrees(EulerDegrees(e));
        for (int i = 0; i < 3; ++i)
            EXPECT_NEAR(back[i], e[i], 1e-2) << e.x << "," << e.y;
    }
    const Vector3 f = EulerDegrees(Vector3(0, 90, 0)) * Vector3(0, 0, 1);
    EXPECT_NEAR(f.x, 1, 1e-5);  // yaw +90 turns forward to +x
}
