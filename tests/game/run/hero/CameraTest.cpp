/*
 * Tests the camera on three levels: its pure calculations with tables of inputs, the equipped rig
 * following a live hero, and the world bending that hangs on the same rig. The follow tests start
 * the camera, fire the animator trigger and wait for the follow flag before they judge a following
 * position, since the intro animation owns the view until then. Bending tests sample CurvedWorld
 * over many steps instead. Reduced motion and the bending switch are shared settings, so the tests
 * that change them put them back.
 */
#include <cmath>

#include "HeroFixture.h"
#include "content/camera/CameraRig.h"
#include "engine/anim/Animator.h"
#include "engine/render/CurvedWorld.h"
#include "game/run/hero/CameraController.h"
#include "game/run/hero/CurvedController.h"
#include "game/run/hero/MotionComfort.h"
#include "game/run/hero/RotateParticleSpeed.h"

namespace hero_test {
namespace {

using game::CameraController;

struct DampCase {
    Vector3 start;
    Vector3 target;
    Vector3 velocity;
    float smoothTime;
};

class SmoothDamp : public ::testing::TestWithParam<DampCase> {};

// Each step ends between the current value and the target, and the target is reached.
TEST_P(SmoothDamp, ReachesTheTargetWithoutOvershoot) {
    const DampCase c = GetParam();
    // p and v are both carried from step to step, because SmoothDamp updates the velocity through
    // its reference argument.
    Vector3 p = c.start;
    Vector3 v = c.velocity;
    const float total = glm::length(c.target - c.start);
    for (int i = 0; i < 600; ++i) {
        p = CameraController::SmoothDamp(p, c.target, v, c.smoothTime, 1.0f / 60);
        // Never beyond the target along the way in.
        ASSERT_LE(glm::dot(c.target - c.start, p - c.target), 1e-4f) << "step " << i;
        // The distance left may never exceed the starting one, which also rules out swinging away
        // sideways or backwards.
        ASSERT_LE(glm::length(c.target - p), total + 1e-4f) << "step " << i;
    }
    EXPECT_NEAR(glm::length(c.target - p), 0, 1e-3f);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, SmoothDamp,
    ::testing::Values(DampCase{Vector3(0), Vector3(10, 0, 5), Vector3(0), 0.25f},
                      DampCase{Vector3(0, 7, -11), Vector3(0, 2.6f, -11), Vector3(0), 0.25f},
                      // Arriving fast: lands on the target instead of passing it.
                      DampCase{Vector3(0), Vector3(1, 0, 0), Vector3(500, 0, 0), 0.25f},
                      // A tiny smoothing time is raised to 0.0001, not divided by zero.
                      DampCase{Vector3(3, 3, 3), Vector3(0), Vector3(0), 0.0f}));

// At 500 units a second an undamped step of 1/60 would cover over 8 units, with the target only 1
// away. The velocity must be cleared together with the clamp, or the next step would carry the
// camera on past the target.
TEST(SmoothDampStep, StopsDeadAtTheTargetWhenItWouldPassIt) {
    Vector3 v(500, 0, 0);
    const Vector3 p =
        CameraController::SmoothDamp(Vector3(0), Vector3(1, 0, 0), v, 0.25f, 1.0f / 60);
    EXPECT_EQ(p, Vector3(1, 0, 0));
    EXPECT_EQ(v, Vector3(0));
}

struct RoofCase {
    float heroY;
    float expectedOffsetY;
};

class RoofCompensation : public ::testing::TestWithParam<RoofCase> {};

// With an offset height of 7: lowered by (h - ground) / 2.5 up to ground + 15, measured from
// -20.7 below -1.
TEST_P(RoofCompensation, LowersTheOffsetUnderARoof) {
    engine::Scene scene;
    auto* camera = scene.CreateGameObject("MainCamera")->AddComponent<CameraController>();
    camera->deltaPoint = Vector3(0, 7, -11);
    EXPECT_NEAR(camera->RoofOffsetY(GetParam().heroY), GetParam().expectedOffsetY, 1e-4f);
}

// Worked values: at 10 the height above ground -1 is 11, and 11 / 2.5 = 4.4 is taken off. 13.9 is
// still inside the 15 unit range, while 14 is exactly at its end and keeps the full 7. At -10 the
// height counts from -20.7, giving 10.7; at -5 it would be 15.7, past the range, so nothing is
// taken off.
INSTANTIATE_TEST_SUITE_P(Heights, RoofCompensation,
                         ::testing::Values(RoofCase{10, 7 - 4.4f}, RoofCase{-1, 7},
                                           RoofCase{13.9f, 7 - 14.9f / 2.5f}, RoofCase{14, 7},
                                           RoofCase{20, 7}, RoofCase{-10, 7 - 10.7f / 2.5f},
                                           RoofCase{-5, 7}));

class CameraRigTest : public HeroTest {
protected:
    CameraRigTest() {
        cameraObject = scene.CreateGameObject("Camera");
        content::EquipCameraRig(*cameraObject);
        camera = cameraObject->GetComponent<CameraController>();
        Modules::mainCharacter = heroObject;
    }
    GameObject* cameraObject;
    CameraController* camera;
};

TEST_F(CameraRigTest, FollowStartsWhenTheIntroReachesItsRunShot) {
    camera->CallStart();
    Frames(60);
    EXPECT_FALSE(camera->mesStartFollow);  // still on the menu shot
    cameraObject->GetComponent<engine::Animator>()->SetTrigger("TriPlay");
    Frames(120);
    ASSERT_TRUE(camera->mesStartFollow);
    EXPECT_EQ(camera->objectFollow.get(), heroObject);
    EXPECT_EQ(camera->deltaPoint, camera->originPoint);
    // The animator must be off by now, or it would go on posing the camera against the follow.
    EXPECT_FALSE(cameraObject->GetComponent<engine::Animator>()->enabled());
    // Following: the camera keeps its offset from the hero as the hero changes lane.
    hero->MoveRight(true);
    Frames(120);
    const Vector3 at = cameraObject->transform().position();
    // One lane to the right is x 5, and the follow offset adds nothing sideways, so the camera
    // settles at the lane's own x.
    EXPECT_NEAR(at.x, 5, 0.05f);
    EXPECT_NEAR(at.z, camera->originPoint.z, 0.05f);
}

TEST_F(CameraRigTest, FixedShotHoldsThenReturnsSmoothly) {
    camera->CallStart();
    cameraObject->GetComponent<engine::Animator>()->SetTrigger("TriPlay");
    Frames(180);
    ASSERT_TRUE(camera->mesStartFollow);
    camera->SetPointAngle(Vector3(0, 19.5f, -5.5f), Vector3(25, 0, 0), 1.5f, 1);
    Frames(60);
    // Compared exactly: during the hold the camera sits on the given point and is not damped
    // towards it.
    EXPECT_EQ(cameraObject->transform().position(), Vector3(0, 19.5f, -5.5f));
    Frames(40);  // past the hold: one frame later it has only begun to move back
    const Vector3 first = cameraObject->transform().position();
    EXPECT_LT(glm::length(first - Vector3(0, 19.5f, -5.5f)), 1.0f);
    EXPECT_GT(glm::length(first - Vector3(0, 19.5f, -5.5f)), 0.0f);
    Frames(600);
    EXPECT_NEAR(glm::length(cameraObject->transform().position() -
                            (heroObject->transform().position() + camera->originPoint)),
                0, 0.05f);
}

TEST_F(CameraRigTest, BendingDriftsWithinBoundsAtMostSpeedGameTimesTheRangePerStep) {
    auto* curved = cameraObject->GetComponentInChildren<game::CurvedController>();
    auto* kit = cameraObject->GetComponentInChildren<engine::CurvedWorld>();
    float last = kit->horizontalBend();
    float widest = 0;
    for (int i = 0; i < 3000; ++i) {
        // Stepping by the fixed time lets each sample be compared with the one a single step
        // before, which the bound on the change relies on.
        scene.Step(Time::fixedDeltaTime());
        const float now = kit->horizontalBend();
        widest = std::max(widest, std::abs(now - last));
        ASSERT_LE(now, curved->maxXBend + 1e-6f);
        ASSERT_GE(now, curved->minXBend - 1e-6f);
        ASSERT_LE(kit->verticalBend(), curved->maxYBend + 1e-6f);
        ASSERT_GE(kit->verticalBias(), curved->minYBias - 1e-6f);
        last = now;
    }
    EXPECT_LE(widest, 0.0078f + 1e-6f);
    EXPECT_GT(widest, 0.0f);
}

TEST_F(CameraRigTest, ReducedMotionKeepsTheBendNarrowerAndSlower) {
    game::MotionComfort::SetReduced(true);
    auto* curved = cameraObject->GetComponentInChildren<game::CurvedController>();
    auto* kit = cameraObject->GetComponentInChildren<engine::CurvedWorld>();
    const float k = game::MotionComfort::kReducedBend;
    float last = kit->horizontalBend();
    float widest = 0;
    float reach = 0;
    for (int i = 0; i < 3000; ++i) {
        scene.Step(Time::fixedDeltaTime());
        const float now = kit->horizontalBend();
        widest = std::max(widest, std::abs(now - last));
        reach = std::max(reach, std::abs(now));
        last = now;
    }
    // The setting is global, so it is restored before the checks and cannot leak into later tests.
    game::MotionComfort::SetReduced(false);
    // The limits may lie unevenly around zero, so the larger magnitude is scaled; the change per
    // step shrinks by the same factor.
    EXPECT_LE(reach, std::max(std::abs(curved->maxXBend), std::abs(curved->minXBend)) * k + 1e-6f);
    EXPECT_LE(widest, 0.0078f * k + 1e-6f);
    EXPECT_GT(reach, 0.0f) << "softer, not still";
}

TEST_F(CameraRigTest, BendingStandsStillOutsidePlay) {
    auto* kit = cameraObject->GetComponentInChildren<engine::CurvedWorld>();
    Frames(10);
    Modules::statusGame = StatusGame::menu;
    // The ten frames before the switch to the menu let the bend move first; all four values must
    // then stay exactly equal through 120 frames.
    const Vector4 before(kit->horizontalBend(), kit->verticalBend(), kit->horizontalBias(),
                         kit->verticalBias());
    Frames(120);
    EXPECT_EQ(before, Vector4(kit->horizontalBend(), kit->verticalBend(), kit->horizontalBias(),
                              kit->verticalBias()));
}

TEST_F(HeroTest, BendingSwitchedOffHidesItsObject) {
    Modules::curvedWorld = 0;
    GameObject* object = scene.CreateGameObject("Curved");
    object->AddComponent<engine::CurvedWorld>();
    object->AddComponent<game::CurvedController>();
    Frames(2);
    EXPECT_FALSE(object->activeSelf());
    Modules::curvedWorld = 1;
}

struct ScreenCase {
    int width, height;
    float angle;
};

class ParticleAngle : public ::testing::TestWithParam<ScreenCase> {};

TEST_P(ParticleAngle, FollowsTheScreenShape) {
    engine::Scene scene;
    auto* c = scene.CreateGameObject("Speed")->AddComponent<game::RotateParticleSpeed>();
    EXPECT_FLOAT_EQ(c->AngleFor(GetParam().width, GetParam().height), GetParam().angle);
}

// Taller than wide gives -135, while wider or square gives -110. A height of 0 is the exception:
// it yields -135 although 480 is more than 0.
INSTANTIATE_TEST_SUITE_P(Screens, ParticleAngle,
                         ::testing::Values(ScreenCase{480, 800, -135}, ScreenCase{800, 480, -110},
                                           ScreenCase{800, 800, -110}, ScreenCase{480, 0, -135}));

}  // namespace
}  // namespace hero_test
