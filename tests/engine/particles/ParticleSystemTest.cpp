/*
 * Drives particle systems with fixed time steps and checks their counts, ages, positions and the
 * quads they hand to the renderer. Make creates a system that has already started with its final
 * settings, Run advances it, and Corners and FirstCentre read back the mesh that Collect puts in a
 * RenderQueue. Most tests call Simulate directly and so choose the time step themselves. The pause
 * test goes through Scene::Step instead, because it depends on the global time scale.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <functional>

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/particles/ParticleSystem.h"

using namespace engine;

namespace {

class ParticleTest : public ::testing::Test {
protected:
    // Configured before Awake, as a prefab would, so playOnAwake starts with these settings.
    ParticleSystem* Make(const std::function<void(ParticleSystem&)>& configure) {
        // Holds Awake back until Make returns, after configure has run. By the time the caller has
        // the pointer, a burst at time 0 is already out.
        Scene::BuildScope scope(scene);
        GameObject* o = scene.CreateGameObject("fx");
        auto* ps = o->AddComponent<ParticleSystem>();
        // With steady emission off, a test counts only the bursts it asks for, and the fixed seed
        // makes random directions repeat. Both are set before configure, which may override them.
        ps->emissionRate = 0;
        ps->randomSeed = 1;
        configure(*ps);
        return ps;
    }
    static void Run(ParticleSystem& ps, int steps, float dt = 1.0f / 60) {
        for (int i = 0; i < steps; ++i)
            ps.Simulate(dt);
    }
    // Quad corners of every particle as drawn for a camera at the origin looking along +z.
    static std::vector<Vector3> Corners(ParticleSystem& ps, CameraView view = {}) {
        // Uses a fresh queue, so the first blended entry belongs to this system. The positions are
        // copied out because the queue ends with the function; each run of four is one particle.
        RenderQueue q;
        ps.Collect(view, q);
        if (q.blended().empty())
            return {};
        return q.blended()[0].mesh->positions;
    }
    // Without particles the result is NaN, which fails every EXPECT_NEAR instead of looking like a
    // plausible position.
    static Vector3 FirstCentre(ParticleSystem& ps) {
        const auto c = Corners(ps);
        return c.empty() ? Vector3(NAN) : (c[0] + c[1] + c[2] + c[3]) / 4.0f;
    }

    Scene scene;
};

}  // namespace

// Particle lifetime and cycle length are separate: the particles are gone by 0.55 s, but the
// system counts as playing until its one-second cycle ends. The 63 steps in all make 1.05 s.
TEST_F(ParticleTest, BurstEmitsItsCountAndAllDieAfterTheirLifetime) {
    ParticleSystem* ps = Make([](ParticleSystem& p) {
        p.looping = false;
        p.duration = 1;
        p.startLifetime = 0.5f;
        p.bursts = {{0, 25}};
    });
    EXPECT_TRUE(ps->IsPlaying());
    EXPECT_EQ(ps->particleCount(), 25);
    Run(*ps, 18);  // 0.3 s
    EXPECT_EQ(ps->particleCount(), 25);
    Run(*ps, 15);  // 0.55 s
    EXPECT_EQ(ps->particleCount(), 0);
    EXPECT_TRUE(ps->IsPlaying()) << "the cycle has not ended";
    Run(*ps, 30);
    EXPECT_FALSE(ps->IsPlaying());
    EXPECT_EQ(ps->particleCount(), 0);
}

TEST_F(ParticleTest, LoopingRepeatsBurstsEveryCycle) {
    ParticleSystem* ps = Make([](ParticleSystem& p) {
        p.duration = 1;
        // Long enough that no particle dies, so the count is the total ever emitted.
        p.startLifetime = 100;
        // Listed with the later burst first; the one at 0 must still fire at the start.
        p.bursts = {{0.5f, 3}, {0, 2}};
    });
    EXPECT_EQ(ps->particleCount(), 2);
    Run(*ps, 26, 0.1f);  // 2.6 s: cycles at 0, 1, 2 each gave 2 + 3
    EXPECT_EQ(ps->particleCount(), 15);
    // Time within the current cycle: 2.6 s less two full cycles of 1 s.
    EXPECT_NEAR(ps->time(), 0.6f, 1e-3f);
}

TEST_F(ParticleTest, RateEmitsPerSecondAndMaxParticlesCaps) {
    ParticleSystem* ps = Make([](ParticleSystem& p) {
        p.duration = 10;
        p.startLifetime = 100;
        p.emissionRate = 50;
    });
    Run(*ps, 60);
    // 60 steps of 1/60 s at 50 per second give 50; the tolerance covers rounding in the
    // accumulated time.
    EXPECT_NEAR(ps->particleCount(), 50, 1);
    // Emission is off here, so the count comes from the burst alone: 100 asked for, 10 kept.
    ParticleSystem* capped = Make([](ParticleSystem& p) {
        p.maxParticles = 10;
        p.bursts = {{0, 100}};
    });
    EXPECT_EQ(capped->particleCount(), 10);
}

TEST_F(ParticleTest, StopLetsParticlesLiveOutAndClearRemovesThem) {
    ParticleSystem* ps = Make([](ParticleSystem& p) {
        p.emissionRate = 100;
        p.startLifetime = 1;
    });
    Run(*ps, 30);
    const int before = ps->particleCount();
    ASSERT_GT(before, 0);
    ps->Stop();
    // Half a second plus these six steps makes at most 0.6 s of age, below the 1 s lifetime, so
    // particles must still be there and the system still counts as playing.
    Run(*ps, 6);
    EXPECT_LE(ps->particleCount(), before) << "no new particles after Stop";
    EXPECT_GT(ps->particleCount(), 0);
    EXPECT_TRUE(ps->IsPlaying());
    // With emission stopped and the last particles removed, nothing is left to play. Play must be
    // able to start it again from here.
    ps->Clear();
    EXPECT_EQ(ps->particleCount(), 0);
    EXPECT_FALSE(ps->IsPlaying());
    ps->Play();
    Run(*ps, 30);
    EXPECT_GT(ps->particleCount(), 0);
}

TEST_F(ParticleTest, WorldParticlesStayBehindAMovingEmitterLocalOnesFollow) {
    for (SimulationSpace space : {SimulationSpace::World, SimulationSpace::Local}) {
        ParticleSystem* ps = Make([&](ParticleSystem& p) {
            p.simulationSpace = space;
            p.shape = ParticleShape::Point;
            p.startSpeed = 0;
            p.startLifetime = 10;
            p.bursts = {{0, 1}};
        });
        // The single motionless particle was born at the origin inside Make, before this move.
        // Drawn in world space it stays at x = 0, in local space it is carried along to 10.
        ps->transform().SetPosition(Vector3(10, 0, 0));
        Run(*ps, 1);
        const float x = FirstCentre(*ps).x;
        EXPECT_NEAR(x, space == SimulationSpace::World ? 0 : 10, 1e-4f);
    }
}

TEST_F(ParticleTest, GravityPullsDownAndColourFollowsLifetime) {
    ParticleSystem* ps = Make([](ParticleSystem& p) {
        p.shape = ParticleShape::Point;
        p.startSpeed = 0;
        p.startLifetime = 2;
        p.gravityModifier = 1;
        p.bursts = {{0, 1}};
        p.startColor = Color(1, 0.5f, 0, 1);
        p.colorOverLifetime = {{0, Color(1, 1, 1, 1)}, {1, Color(1, 1, 1, 0)}};
    });
    Run(*ps, 60);
    // The exact fall after 1 s is 4.905. Integrating in 60 steps is off by about 9.81 / 120 = 0.08
    // either way, depending on whether speed or position is updated first, which the tolerance
    // allows.
    EXPECT_NEAR(FirstCentre(*ps).y, -0.5f * 9.81f, 0.15f);
    RenderQueue q;
    ps->Collect({}, q);
    ASSERT_EQ(q.blended().size(), 1u);
    // At half the 2 s lifetime alpha has faded from 1 to 0.5. Green stays at the start colour's
    // 0.5 although the gradient holds 1, so the two colours are multiplied, not replaced.
    const Color c = q.blended()[0].mesh->colors[0];
    EXPECT_NEAR(c.a, 0.5f, 0.02f);
    EXPECT_NEAR(c.g, 0.5f, 1e-5f);
}

TEST_F(ParticleTest, QuadsFaceTheCameraAtStartSize) {
    ParticleSystem* ps = Make([](ParticleSystem& p) {
        p.shape = ParticleShape::Point;
        p.startSpeed = 0;
        p.startSize = 2;
        p.bursts = {{0, 1}};
    });
    // A camera turned 45 degrees about the vertical, so a quad built on the world axes would fail.
    // Corner 0 to 1 runs along the view's right and corner 0 to 3 along its up.
    CameraView view;
    view.right = glm::normalize(Vector3(1, 0, 1));
    view.up = Vector3(0, 1, 0);
    view.forward = glm::normalize(Vector3(-1, 0, 1));
    const auto c = Corners(*ps, view);
    ASSERT_EQ(c.size(), 4u);
    EXPECT_NEAR(glm::length(c[1] - c[0]), 2, 1e-5f);
    EXPECT_NEAR(glm::dot(glm::normalize(c[1] - c[0]), view.right), 1, 1e-5f);
    EXPECT_NEAR(glm::dot(glm::normalize(c[3] - c[0]), view.up), 1, 1e-5f);
}

TEST_F(ParticleTest, StretchedQuadsLieAlongTheirMotionWithTheSquaresWinding) {
    // Moving sideways across the view, 10 units a second, stretched by 0.3 s of travel.
    ParticleSystem* ps = Make([](ParticleSystem& p) {
        p.shape = ParticleShape::Box;  // thrown along its +z
        // A box of no size emits from a single point, but in a known direction.
        p.boxSize = Vector3(0);
        p.startSpeed = 10;
        p.startSize = 0.5f;
        p.lengthScale = 0.3f;
        p.bursts = {{0, 1}};
    });
    // Turns the emitter's +z onto the x axis, across the view. Which way along x does not matter,
    // as the check below takes the absolute value.
    ps->transform().SetEulerAngles(Vector3(0, 90, 0));
    ps->transform().SetPosition(Vector3(0, 0, 20));
    Run(*ps, 1);
    CameraView view;
    const auto c = Corners(*ps, view);
    ASSERT_EQ(c.size(), 4u);
    const Vector3 along = c[3] - c[0];
    const Vector3 across = c[1] - c[0];
    // Travel of 10 * 0.3 = 3 plus the particle's own size of 0.5 gives 3.5.
    EXPECT_NEAR(glm::length(along), 10 * 0.3f + 0.5f, 1e-3f);
    EXPECT_NEAR(std::abs(glm::normalize(along).x), 1, 1e-3f) << "not along the motion";
    EXPECT_NEAR(glm::length(across), 0.5f, 1e-3f);
    // Front faces keep the square quads' turn, seen from the camera.
    const Vector3 normal = glm::cross(across, along);
    EXPECT_GT(glm::dot(normal, view.forward), 0);

    // No step is run after this change, so the stretch must be worked out when the quads are
    // built, not when the particle is emitted.
    ps->lengthScale = 0;
    const auto square = Corners(*ps, view);
    EXPECT_NEAR(glm::length(square[3] - square[0]), 0.5f, 1e-5f);
    EXPECT_GT(glm::dot(glm::cross(square[1] - square[0], square[3] - square[0]), view.forward), 0);
}

TEST_F(ParticleTest, ShapesEmitWhereAndWhichWayTheySay) {
    using P = ParticleSystem::Particle;
    struct Case {
        ParticleShape shape;
        std::function<bool(const P&)> ok;
    };
    // A unit direction within 20 degrees of +z has a z of at least cos 20, about 0.94; the small
    // margin absorbs rounding.
    const float cone = std::cos(glm::radians(20.0f)) - 1e-4f;
    const std::vector<Case> cases = {
        {ParticleShape::Point,
         [](const P& p) {
             return p.position == Vector3(0) && std::abs(glm::length(p.velocity) - 2) < 1e-4f;
         }},
        {ParticleShape::Cone,
         [&](const P& p) {
             return glm::length(p.position) <= 0.5f + 1e-4f && p.position.z == 0 &&
                    glm::normalize(p.velocity).z >= cone;
         }},
        {ParticleShape::Sphere,
         [](const P& p) {
             return glm::length(p.position) <= 0.5f + 1e-4f &&
                    glm::dot(p.position, p.velocity) >= 0;
         }},
        {ParticleShape::Box,
         [](const P& p) {
             return std::abs(p.position.x) <= 1 && std::abs(p.position.y) <= 0.5f &&
                    std::abs(p.position.z) <= 1.5f && p.velocity == Vector3(0, 0, 2);
         }},
    };
    for (const Case& c : cases) {
        ParticleSystem* ps = Make([&](ParticleSystem& p) {
            p.shape = c.shape;
            p.coneAngle = 20;
            p.shapeRadius = 0.5f;
            // The box case allows half of each size to either side: 1, 0.5 and 1.5.
            p.boxSize = Vector3(2, 1, 3);
            p.startSpeed = 2;
            p.bursts = {{0, 200}};
        });
        // Read before any step is run, so positions and velocities are still those given at
        // emission.
        ASSERT_EQ(ps->particles().size(), 200u);
        // Adds up distance and direction along each axis. For 200 particles a sum over 10 needs an
        // average above 0.05 in x, which identical particles at the origin thrown along z would
        // miss. Point gets its spread from directions, Box from positions.
        Vector3 spread(0);
        for (const P& p : ps->particles()) {
            ASSERT_TRUE(c.ok(p)) << static_cast<int>(c.shape);
            spread += glm::abs(p.position) + glm::abs(glm::normalize(p.velocity));
        }
        EXPECT_GT(spread.x, 10) << "particles are scattered, not all alike";
    }
}

TEST_F(ParticleTest, UnscaledSystemsPlayOverAPauseWhileScaledOnesStandStill) {
    auto make = [&](bool unscaled) {
        return Make([unscaled](ParticleSystem& p) {
            p.looping = false;
            p.startLifetime = 0.5f;
            p.startSpeed = 2;
            p.bursts = {{0, 4}};
            p.useUnscaledTime = unscaled;
        });
    };
    ParticleSystem* scaled = make(false);
    ParticleSystem* unscaled = make(true);
    scene.Step(1.0 / 60);
    const float scaledAge = scaled->particles().at(0).age;
    const float unscaledAge = unscaled->particles().at(0).age;

    // The time scale is global and would leak into later tests. A destructor restores it even when
    // an ASSERT leaves the test early.
    struct Resume {
        ~Resume() { Time::SetTimeScale(1); }
    } resume;
    Time::SetTimeScale(0);
    // Together with the step before the pause this makes 31 / 60, about 0.52 s, just past the 0.5
    // s lifetime.
    for (int i = 0; i < 30; ++i)  // half a second of pause
        scene.Step(1.0 / 60);
    ASSERT_EQ(scaled->particleCount(), 4);
    // Compared exactly, since paused time must add nothing at all.
    EXPECT_EQ(scaled->particles()[0].age, scaledAge);
    EXPECT_EQ(unscaled->particleCount(), 0) << "lived out their half second during the pause";
    // The particles were emitted at time 0, so their age before the pause equals the system's time
    // then and serves as the starting value.
    EXPECT_GT(unscaled->time(), unscaledAge + 0.45f);
}
