/*
 * Counts how many fixed steps and updates a scene runs for given frame lengths and time scales,
 * and reads the clocks afterwards. Scaled frame time is saved up and spent in fixed steps of 0.02
 * s, with the rest carried over, while Update runs once per frame even at scale 0.
 */
#include <gtest/gtest.h>

#include "engine/core/Scene.h"
#include "engine/core/Time.h"

using namespace engine;

namespace {

struct StepCounter : Component {
    int fixed = 0;
    int updates = 0;
    float lastFixedDelta = 0;
    void FixedUpdate() override {
        ++fixed;
        // Inside a fixed step deltaTime gives the fixed length, not that of the frame.
        lastFixedDelta = Time::deltaTime();
    }
    void Update() override { ++updates; }
};

}  // namespace

struct FixedStepCase {
    double frameSeconds;
    int frames;
    float timeScale;
    int expectedSteps;
};

class FixedSteps : public ::testing::TestWithParam<FixedStepCase> {};

TEST_P(FixedSteps, ComeFromAccumulatedScaledTime) {
    const FixedStepCase c = GetParam();
    Scene scene;
    auto* counter = scene.CreateGameObject("o")->AddComponent<StepCounter>();
    Time::SetTimeScale(c.timeScale);
    for (int i = 0; i < c.frames; ++i)
        scene.Step(c.frameSeconds);
    EXPECT_EQ(counter->fixed, c.expectedSteps);
    EXPECT_EQ(counter->updates, c.frames);
}

// Frames of 0.05 s save up 2.5 steps each, so two and three steps take turns and four frames give
// 10. The last case would owe 100 steps for its 2 s, but the clamp stops it at 16.
INSTANTIATE_TEST_SUITE_P(Cases, FixedSteps,
                         ::testing::Values(FixedStepCase{0.02, 10, 1, 10},
                                           FixedStepCase{1.0 / 60, 60, 1, 50},
                                           FixedStepCase{0.05, 4, 1, 10},  // 2.5 per frame
                                           FixedStepCase{0.02, 10, 0.5f, 5},
                                           FixedStepCase{0.02, 10, 0, 0},
                                           FixedStepCase{2.0, 1, 1, 16}));  // clamped long frame

TEST(Time, FixedStepReportsFixedDeltaAndFrameClocksAdvance) {
    Scene scene;
    auto* counter = scene.CreateGameObject("o")->AddComponent<StepCounter>();
    for (int i = 0; i < 3; ++i)
        scene.Step(0.04);
    EXPECT_FLOAT_EQ(counter->lastFixedDelta, 0.02f);
    EXPECT_FLOAT_EQ(Time::deltaTime(), 0.04f);
    EXPECT_NEAR(Time::time(), 0.12, 1e-6);
    EXPECT_EQ(Time::frameCount(), 3);
    Time::SetTimeScale(0);
    scene.Step(0.04);
    EXPECT_NEAR(Time::time(), 0.12, 1e-6);
    EXPECT_NEAR(Time::unscaledTime(), 0.16, 1e-6);
    EXPECT_NEAR(Time::realtimeSinceStartup(), 0.16, 1e-6);
}
