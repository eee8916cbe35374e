/*
 * Checks how bodies move under gravity, forces, constraints, sleep and direct writes to their
 * transform. The tests set up a body, run a number of fixed steps and compare its pose and
 * velocity with simple formulas. A step lasts 0.02 s, so 50 of them make one second. Several tests
 * also read a value before stepping, because some calls must take effect at once.
 */
#include "PhysicsFixture.h"

namespace physics_test {

using RigidbodyTest = PhysicsTest;

TEST_F(RigidbodyTest, FallsUnderGravityAndRestsOnABox) {
    StaticBox("Ground", Vector3(0, -0.5f, 0), Vector3(10, 1, 10));  // top at y = 0
    Rigidbody* body = BodyBox("Box", Vector3(0, 3, 0));
    Steps(5);
    // Free fall: after 0.1 s about g t^2 / 2 = 0.05 m lower, and falling.
    EXPECT_LT(body->transform().position().y, 3.0f);
    EXPECT_NEAR(body->velocity().y, -9.81f * 0.1f, 0.05f);
    // Three seconds are ample, as the fall of 2.5 m takes about 0.7 s. The box then rests with its
    // centre half a unit above the ground, and a single "enter" without "exit" shows that the
    // resting contact does not flicker.
    Steps(150);
    EXPECT_NEAR(body->transform().position().y, 0.5f, 0.03f);
    EXPECT_NEAR(body->velocity().y, 0.0f, 0.05f);
    EXPECT_EQ(Log(body).Count("enter"), 1);
    EXPECT_EQ(Log(body).Count("exit"), 0);
}

TEST_F(RigidbodyTest, GravityIsSettableAndCanBeTurnedOffPerBody) {
    Physics::SetGravity(Vector3(0, -2, 0));
    Rigidbody* slow = BodyBox("Slow", Vector3(0, 10, 0));
    Rigidbody* floating = BodyBox("Floating", Vector3(5, 10, 0));
    floating->SetUseGravity(false);
    Steps(50);  // one second
    // After one second at 2 m/s² the speed is 2 and the drop is 2 / 2 = 1 m. Fixed steps only come
    // close to that formula, hence the wider tolerance on position.
    EXPECT_NEAR(slow->velocity().y, -2.0f, 0.01f);
    EXPECT_NEAR(slow->transform().position().y, 10 - 1.0f, 0.05f);
    EXPECT_FLOAT_EQ(floating->transform().position().y, 10.0f);
}

TEST_F(RigidbodyTest, FreezingXZAndRotationKeepsAFallingBodyOnItsAxis) {
    // A tilted slab under the corner of the box: a free body would tip and slide off.
    BoxCollider* slab = StaticBox("Slab", Vector3(0.4f, 0, 0), Vector3(4, 0.5f, 4));
    slab->transform().SetLocalEulerAngles(Vector3(0, 0, 30));
    Rigidbody* free = BodyBox("Free", Vector3(0, 3, 0));
    // Placed 20 away in z over a slab of its own, so the two bodies meet the same slope without
    // touching each other.
    Rigidbody* held = BodyBox("Held", Vector3(0, 3, 20));
    StaticBox("Slab2", Vector3(0.4f, 0, 20), Vector3(4, 0.5f, 4))
        ->transform()
        .SetLocalEulerAngles(Vector3(0, 0, 30));
    // The y position is left free, so this body can still fall while both sideways axes and all
    // turning are locked.
    held->SetConstraints(RigidbodyConstraints::FreezePositionX |
                         RigidbodyConstraints::FreezePositionZ |
                         RigidbodyConstraints::FreezeRotation);
    Steps(100);
    const Vector3 f = free->transform().position();
    const Vector3 h = held->transform().position();
    // Adds metres to radians because either response, sliding or tipping, counts as being knocked
    // about.
    EXPECT_GT(std::abs(f.x) + glm::angle(free->transform().rotation()), 0.1f)
        << "the unconstrained box should have been knocked about";
    EXPECT_FLOAT_EQ(h.x, 0.0f);
    EXPECT_FLOAT_EQ(h.z, 20.0f);
    EXPECT_LT(h.y, 3.0f);
    EXPECT_NEAR(glm::angle(held->transform().rotation()), 0.0f, 1e-4f);
}

TEST_F(RigidbodyTest, VelocityChangeAndImpulseDifferByMass) {
    Rigidbody* light = BodyBox("Light", Vector3(0, 0, 0));
    Rigidbody* heavy = BodyBox("Heavy", Vector3(10, 0, 0));
    for (Rigidbody* b : {light, heavy})
        b->SetUseGravity(false);
    heavy->SetMass(4);
    light->AddForce(Vector3(0, 0, 2), ForceMode::VelocityChange);
    heavy->AddForce(Vector3(0, 0, 2), ForceMode::VelocityChange);
    // Velocities are read before any step has run, so AddForce must apply these two modes
    // immediately. VelocityChange ignores mass and gives both bodies 2 m/s.
    EXPECT_FLOAT_EQ(light->velocity().z, 2.0f);
    EXPECT_FLOAT_EQ(heavy->velocity().z, 2.0f);
    heavy->AddForce(Vector3(0, 0, 4), ForceMode::Impulse);  // +1 m/s at 4 kg
    EXPECT_FLOAT_EQ(heavy->velocity().z, 3.0f);
    Steps(50);
    EXPECT_NEAR(light->transform().position().z, 2.0f, 1e-3f);
    EXPECT_NEAR(heavy->transform().position().z, 3.0f, 1e-3f);
}

TEST_F(RigidbodyTest, SleepingBodyStaysPutUntilWokenAndKinematicIgnoresForces) {
    Rigidbody* body = BodyBox("Box", Vector3(0, 5, 0));
    Steps(1);
    body->Sleep();
    EXPECT_TRUE(body->IsSleeping());
    // Awake, the body would drop by roughly 0.8 m in these 0.4 s, so staying near y = 5 shows that
    // gravity is not applied during sleep.
    Steps(20);
    EXPECT_TRUE(body->IsSleeping());
    EXPECT_FLOAT_EQ(body->transform().position().y, body->position().y);
    const float y = body->transform().position().y;
    EXPECT_NEAR(y, 5.0f, 0.01f);
    body->WakeUp();
    EXPECT_FALSE(body->IsSleeping());
    Steps(10);
    EXPECT_LT(body->transform().position().y, y - 0.05f);

    // The body is falling at this point, so the zero velocity checked below shows that its earlier
    // motion is dropped as well as the new push.
    body->SetIsKinematic(true);
    const float kinematicY = body->transform().position().y;
    body->AddForce(Vector3(0, 100, 0), ForceMode::VelocityChange);
    Steps(10);
    EXPECT_FLOAT_EQ(body->transform().position().y, kinematicY);
    EXPECT_EQ(body->velocity(), Vector3(0));
}

TEST_F(RigidbodyTest, AngularVelocityTurnsTheBodyUnlessRotationIsFrozen) {
    Rigidbody* spinner = BodyBox("Spinner", Vector3(0));
    Rigidbody* frozen = BodyBox("Frozen", Vector3(5, 0, 0));
    for (Rigidbody* b : {spinner, frozen})
        b->SetUseGravity(false);
    frozen->SetConstraints(RigidbodyConstraints::FreezeRotationY);
    spinner->SetAngularVelocity(Vector3(0, 1, 0));
    frozen->SetAngularVelocity(Vector3(0, 1, 0));
    // The frozen axis is already removed when the velocity is set, not at the next step.
    EXPECT_EQ(frozen->angularVelocity(), Vector3(0));
    Steps(25);  // half a second at 1 rad/s
    EXPECT_NEAR(spinner->transform().eulerAngles().y, glm::degrees(0.5f), 0.5f);
    EXPECT_NEAR(glm::angle(frozen->transform().rotation()), 0.0f, 1e-4f);
}

TEST_F(RigidbodyTest, ASleepingBodyWakesWhenItsSupportGoesAway) {
    BoxCollider* ground = StaticBox("Ground", Vector3(0, -0.5f, 0), Vector3(10, 1, 10));
    // Starts exactly in contact, with its base at y = 0, so it can be put to sleep after a few
    // steps without a fall first.
    Rigidbody* body = BodyBox("Box", Vector3(0, 0.5f, 0));
    Steps(5);
    body->Sleep();
    Steps(5);
    ASSERT_TRUE(body->IsSleeping());
    ground->gameObject().SetActive(false);
    // Checked before any step: switching off the support must itself wake the body, or it would
    // hang in the air. The ten steps after that drop it by about 0.2 m.
    EXPECT_FALSE(body->IsSleeping());
    Steps(10);
    EXPECT_LT(body->transform().position().y, 0.4f);
}

TEST_F(RigidbodyTest, WritingTheTransformTeleportsTheBody) {
    Rigidbody* body = BodyBox("Box", Vector3(0, 5, 0));
    body->SetUseGravity(false);
    body->SetVelocity(Vector3(1, 0, 0));
    Steps(10);
    // Ten steps have carried the body to x = 0.2. If that pose survived the write, the next step
    // would end at 0.22 and not at 0.02.
    body->transform().SetPosition(Vector3(0, 20, 0));
    Steps(1);
    // Moved on from the new place; the old pose is forgotten, velocity kept.
    EXPECT_NEAR(body->transform().position().x, 0.02f, 1e-4f);
    EXPECT_FLOAT_EQ(body->transform().position().y, 20.0f);
    EXPECT_FLOAT_EQ(body->velocity().x, 1.0f);
}

TEST_F(RigidbodyTest, InterpolatedPoseBlendsTheLastTwoSteps) {
    Rigidbody* body = BodyBox("Box", Vector3(0, 0, 0));
    body->SetUseGravity(false);
    body->SetVelocity(Vector3(0, 0, 10));  // 0.2 m per step
    Steps(3);
    const Vector3 now = body->position();
    EXPECT_NEAR(now.z, 0.6f, 1e-4f);
    // Without interpolation the last step's pose is drawn.
    EXPECT_EQ(body->InterpolatedPosition(0.5f), now);
    body->SetInterpolation(RigidbodyInterpolation::Interpolate);
    // The last two steps ended at z = 0.4 and 0.6, so a factor of 0 gives the older pose, 1 the
    // newer and 0.5 the middle.
    EXPECT_NEAR(body->InterpolatedPosition(0.0f).z, 0.4f, 1e-4f);
    EXPECT_NEAR(body->InterpolatedPosition(0.5f).z, 0.5f, 1e-4f);
    EXPECT_NEAR(body->InterpolatedPosition(1.0f).z, 0.6f, 1e-4f);
    // Half a step of frame time after the last step.
    scene.Step(0.01);
    // A frame of 0.01 s is too short for another fixed step, so it is left over as 0.01 / 0.02 =
    // 0.5 of one.
    EXPECT_NEAR(Physics::InterpolationAlpha(), 0.5f, 1e-3f);
}

}  // namespace physics_test
