/*
 * Checks which contact callbacks physics sends, in what order and with what contact points,
 * together with where the bodies end up. Each test sets up a small scene, runs fixed steps and
 * compares the lines of a ContactLog, made of the kind of event and the other object's name.
 * Comparing whole lists catches a repeated enter as well as a missing exit. The tests for leaving
 * the world and for repeatability build scenes of their own, so that each run starts from nothing.
 */
#include "PhysicsFixture.h"

namespace physics_test {

namespace {

// Slides its object along z by a fixed amount every fixed step, like the streamed track.
class SlideZ : public Component {
public:
    explicit SlideZ(float perStep) : perStep_(perStep) {}
    void FixedUpdate() override { transform().Translate(Vector3(0, 0, perStep_)); }

private:
    float perStep_;
};

}  // namespace

class ContactTest : public PhysicsTest {
protected:
    // A hero-like body: stays on its z and never turns.
    Rigidbody* Runner(const Vector3& at) {
        Rigidbody* body = BodyBox("Runner", at);
        body->SetConstraints(RigidbodyConstraints::FreezePositionX |
                             RigidbodyConstraints::FreezePositionZ |
                             RigidbodyConstraints::FreezeRotation);
        return body;
    }
};

TEST_F(ContactTest, LandingOnAPlatformMovingAlongZStaysOnItWithOneEnter) {
    // Reaches from z -10 to 70. In 200 steps it moves 40 units, to between -50 and 30, so there is
    // platform under the runner at z 0 the whole time.
    BoxCollider* platform = StaticBox("Platform", Vector3(0, -0.5f, 30), Vector3(3, 1, 80));
    platform->gameObject().AddComponent<SlideZ>(-0.2f);  // 10 m/s towards the runner
    Rigidbody* body = Runner(Vector3(0, 2, 0));
    Steps(200);
    EXPECT_NEAR(body->transform().position().y, 0.5f, 0.03f);
    EXPECT_EQ(Log(body).Lines(), (std::vector<std::string>{"enter Platform"}));
}

TEST_F(ContactTest, LandingPointLiesBelowTheCentreAndASideHitBesideIt) {
    StaticBox("Ground", Vector3(0, -0.5f, 0), Vector3(10, 1, 10));
    Rigidbody* lander = BodyBox("Lander", Vector3(0, 2, 0));
    StaticBox("Wall", Vector3(3, 5, 0), Vector3(1, 4, 4));
    Rigidbody* slider = BodyBox("Slider", Vector3(0, 5, 0));
    // Without gravity it flies level at the wall, whose near face is at x 2.5. The box is half a
    // unit wide on that side and touches at x 2, after about 0.4 s.
    slider->SetUseGravity(false);
    slider->SetVelocity(Vector3(5, 0, 0));
    Steps(60);

    const auto& landing = Log(lander).entries;
    ASSERT_FALSE(landing.empty());
    ASSERT_FALSE(landing.front().contacts.empty());
    for (const ContactPoint& p : landing.front().contacts) {
        // In the lander's own space the bottom face lies at y -0.5, wherever the body is by now;
        // the limit of -0.4 leaves some slack.
        const Vector3 local = lander->transform().InverseTransformPoint(p.point);
        EXPECT_LT(local.y, -0.4f);
        EXPECT_NEAR(p.normal.y, 1.0f, 1e-3f);  // from the ground towards the lander
        // Touching shapes have a separation of zero, overlapping ones a negative one.
        EXPECT_LE(p.separation, 0.0f);
        EXPECT_EQ(p.otherCollider->gameObject().name, "Ground");
    }

    const auto& side = Log(slider).entries;
    ASSERT_FALSE(side.empty());
    EXPECT_EQ(side.front().other, "Wall");
    ASSERT_FALSE(side.front().contacts.empty());
    const ContactPoint& last = side.front().contacts.back();
    const Vector3 local = slider->transform().InverseTransformPoint(last.point);
    EXPECT_GT(local.x, 0.4f);
    EXPECT_LT(std::abs(local.y), 0.51f);
    // The wall is on the +x side, so a normal pointing from the other object towards the slider is
    // -x, the same convention as for the landing.
    EXPECT_NEAR(last.normal.x, -1.0f, 1e-3f);
}

TEST_F(ContactTest, RunningOffTheEndOfAPlatformGivesOneExit) {
    BoxCollider* platform = StaticBox("Platform", Vector3(0, -0.5f, 0), Vector3(3, 1, 6));
    platform->gameObject().AddComponent<SlideZ>(-0.1f);  // its far end passes after ~30 steps
    Rigidbody* body = Runner(Vector3(0, 0.5f, 0));
    // After 10 steps the far end is still at z 2, well behind the runner.
    Steps(10);
    EXPECT_EQ(Log(body).Lines(), (std::vector<std::string>{"enter Platform"}));
    // The far end starts at z 3 and leaves the runner's trailing edge at -0.5 after 35 steps. The
    // 70 in all leave time to fall.
    Steps(60);
    EXPECT_EQ(Log(body).Lines(), (std::vector<std::string>{"enter Platform", "exit Platform"}));
    EXPECT_LT(body->transform().position().y, 0.0f);
    // Nothing touches any more at an exit, so it comes without contact points.
    EXPECT_TRUE(Log(body).entries.back().contacts.empty());
}

// The collider sits on a child and the body on its parent. Both objects receive the callback, and
// the contact still names the child's collider.
TEST_F(ContactTest, CallbacksReachTheBodyObjectWhenTheColliderIsAChild) {
    StaticBox("Ground", Vector3(0, -0.5f, 0), Vector3(10, 1, 10));
    GameObject* hero = scene.CreateGameObject("Hero");
    hero->transform().SetLocalPosition(Vector3(0, 2, 0));
    hero->AddComponent<Rigidbody>();
    auto* heroLog = hero->AddComponent<ContactLog>();
    GameObject* bodyCollider = scene.CreateGameObject("BodyCollider", hero);
    bodyCollider->transform().SetLocalPosition(Vector3(0, 0.5f, 0));
    auto* childLog = bodyCollider->AddComponent<ContactLog>();
    auto* box = bodyCollider->AddComponent<BoxCollider>();
    Steps(100);
    EXPECT_EQ(heroLog->Lines(), (std::vector<std::string>{"enter Ground"}));
    EXPECT_EQ(childLog->Lines(), (std::vector<std::string>{"enter Ground"}));
    EXPECT_EQ(box->attachedRigidbody(), hero->GetComponent<Rigidbody>());
    // The hero's origin ends half a unit below the child box's centre, on the ground.
    EXPECT_NEAR(hero->transform().position().y, 0.0f, 0.03f);
    ASSERT_FALSE(heroLog->entries.front().contacts.empty());
    EXPECT_EQ(heroLog->entries.front().contacts.front().thisCollider, box);
}

TEST_F(ContactTest, LeavingTheWorldWhileTouchingGivesAnExitAtTheNextStep) {
    struct Case {
        const char* how;
        // A plain function pointer is enough, as the lambdas in the table capture nothing.
        void (*leave)(Scene&, GameObject& ground);
        const char* expectedOther;
    };
    const Case cases[] = {
        {"disable", [](Scene&, GameObject& g) { g.GetComponent<BoxCollider>()->SetEnabled(false); },
         "Ground"},
        {"deactivate", [](Scene&, GameObject& g) { g.SetActive(false); }, "Ground"},
        {"destroy", [](Scene& s, GameObject& g) { s.Destroy(&g); }, "<gone>"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.how);
        // A scene per case, so one case's missing ground does not affect the next.
        Scene local;
        GameObject* ground = local.CreateGameObject("Ground");
        ground->transform().SetLocalPosition(Vector3(0, -0.5f, 0));
        ground->AddComponent<BoxCollider>()->SetSize(Vector3(10, 1, 10));
        GameObject* box = local.CreateGameObject("Box");
        box->transform().SetLocalPosition(Vector3(0, 0.5f, 0));
        box->AddComponent<BoxCollider>();
        auto* log = box->AddComponent<ContactLog>();
        box->AddComponent<Rigidbody>();
        for (int i = 0; i < 5; ++i)
            local.Step(0.02);
        ASSERT_EQ(log->Lines(), (std::vector<std::string>{"enter Ground"}));
        c.leave(local, *ground);
        local.Step(0.02);  // a destroy happens at the end of this frame
        // The destroyed ground was still present during the step before, so its exit can only come
        // in this one. The other two cases must also have given exactly one exit by now.
        local.Step(0.02);
        std::string exit = "exit ";
        exit += c.expectedOther;
        EXPECT_EQ(log->Lines(), (std::vector<std::string>{"enter Ground", exit}));
        for (int i = 0; i < 5; ++i)
            local.Step(0.02);
        // The further steps show that the exit is not repeated. At least six steps of 0.02 s in
        // free fall bring the box down by about 0.07, enough to pass the 0.45 mark.
        EXPECT_EQ(log->Count("exit"), 1);
        EXPECT_LT(box->transform().position().y, 0.45f) << "nothing holds the box up any more";
    }
}

TEST_F(ContactTest, ReenabledColliderEntersAgain) {
    BoxCollider* ground = StaticBox("Ground", Vector3(0, -0.5f, 0), Vector3(10, 1, 10));
    Rigidbody* body = BodyBox("Box", Vector3(0, 0.5f, 0));
    Steps(3);
    // Switched off and on with no step between. The contact still counts as broken, so the log
    // gains an exit and a second enter.
    ground->SetEnabled(false);
    ground->SetEnabled(true);
    Steps(3);
    EXPECT_EQ(Log(body).Lines(),
              (std::vector<std::string>{"enter Ground", "exit Ground", "enter Ground"}));
}

TEST_F(ContactTest, IgnoredLayersPassThroughAndReportNothing) {
    const int hero = LayerMask::AddLayer("TKW-Hero");
    const int night = LayerMask::AddLayer("TKW-Night");
    Physics::IgnoreLayerCollision(hero, night);
    // Asked with the layers swapped, because an ignored pair has no order.
    EXPECT_TRUE(Physics::GetIgnoreLayerCollision(night, hero));
    BoxCollider* ghostFloor = StaticBox("NightFloor", Vector3(0, -0.5f, 0), Vector3(10, 1, 10));
    ghostFloor->gameObject().SetLayer(night);
    StaticBox("Ground", Vector3(0, -5.5f, 0), Vector3(10, 1, 10));
    Rigidbody* body = BodyBox("Hero", Vector3(0, 2, 0));
    body->gameObject().SetLayer(hero);
    Steps(150);
    // The lower ground's top is at -5, so the box rests at -4.5, having passed through the floor
    // at 0.
    EXPECT_NEAR(body->transform().position().y, -4.5f, 0.03f);
    EXPECT_EQ(Log(body).Lines(), (std::vector<std::string>{"enter Ground"}));
}

TEST_F(ContactTest, ALayerChangeWhileRestingLetsTheBodyFallThroughWithOneExit) {
    const int hero = LayerMask::AddLayer("TKW-Hero");
    const int night = LayerMask::AddLayer("TKW-Night");
    // The rule is in force from the start but does not apply until the floor joins the second
    // layer further down.
    Physics::IgnoreLayerCollision(hero, night);
    BoxCollider* floor = StaticBox("Floor", Vector3(0, -0.5f, 0), Vector3(10, 1, 10));
    Rigidbody* body = BodyBox("Hero", Vector3(0, 0.5f, 0));
    body->gameObject().SetLayer(hero);
    Steps(20);
    ASSERT_EQ(Log(body).Lines(), (std::vector<std::string>{"enter Floor"}));
    floor->gameObject().SetLayer(night);  // nothing else about the floor changes
    Steps(30);
    EXPECT_EQ(Log(body).Lines(), (std::vector<std::string>{"enter Floor", "exit Floor"}));
    EXPECT_LT(body->transform().position().y, 0.0f);
}

TEST_F(ContactTest, KinematicBodyPushesDynamicBodiesOnlyAndReportsNoStaticContacts) {
    StaticBox("Wall", Vector3(0, 0, 3), Vector3(4, 4, 1));
    Rigidbody* pusher = BodyBox("Pusher", Vector3(0, 0, 0));
    pusher->SetIsKinematic(true);
    Rigidbody* crate = BodyBox("Crate", Vector3(3, 0, 0));
    // There is no floor here; without gravity the crate stays level with the pusher.
    crate->SetUseGravity(false);
    // Through the static wall: the kinematic body goes where it is put, the wall does not care.
    for (int i = 0; i < 20; ++i) {
        pusher->transform().Translate(Vector3(0, 0, 0.3f));
        Steps(1);
    }
    // 20 moves of 0.3 add up to 6, beyond the wall that spans z 2.5 to 3.5. The position must not
    // have been corrected on the way.
    EXPECT_NEAR(pusher->transform().position().z, 6.0f, 1e-4f);
    // The two overlapped for several steps, yet a kinematic body against a static collider gives
    // no callback.
    EXPECT_TRUE(Log(pusher).entries.empty());
    EXPECT_EQ(crate->transform().position(), Vector3(3, 0, 0));
    // Into the crate from the side: the crate gives way, the pusher keeps its path.
    pusher->transform().SetPosition(Vector3(1.5f, 0, 0));
    for (int i = 0; i < 10; ++i) {
        pusher->transform().Translate(Vector3(0.1f, 0, 0));
        Steps(1);
    }
    EXPECT_NEAR(pusher->transform().position().x, 2.5f, 1e-4f);
    // The pusher's face ends at x 3, so a crate pushed fully clear has its centre near 3.5; the
    // check asks for less.
    EXPECT_GT(crate->transform().position().x, 3.2f);
    EXPECT_EQ(Log(crate).Count("enter"), 1);
}

TEST_F(ContactTest, SameSceneGivesTheSameContactsAndPositionsEveryRun) {
    // Builds a new scene on each call and returns final positions and contact lines as text, so
    // two runs can be compared as a whole.
    auto run = [] {
        Scene s;
        std::vector<ContactLog*> logs;
        GameObject* ground = s.CreateGameObject("Ground");
        ground->transform().SetLocalPosition(Vector3(0, -0.5f, 0));
        ground->AddComponent<BoxCollider>()->SetSize(Vector3(20, 1, 20));
        for (int i = 0; i < 12; ++i) {
            std::string name = "B";
            name += std::to_string(i);
            GameObject* o = s.CreateGameObject(name);
            // Start heights rise from 1 to 13.1, so the bodies drop onto one another. The small
            // sideways shifts and the tilt make them hit off centre, where a difference between
            // runs would soon grow.
            o->transform().SetLocalPosition(
                Vector3(0.3f * (i % 3), 1.0f + 1.1f * i, 0.2f * (i % 2)));
            o->transform().SetLocalEulerAngles(Vector3(10.0f * i, 7.0f * i, 0));
            if (i % 2) {
                o->AddComponent<SphereCollider>();
            } else {
                o->AddComponent<BoxCollider>();
            }
            logs.push_back(o->AddComponent<ContactLog>());
            o->AddComponent<Rigidbody>();
        }
        for (int i = 0; i < 200; ++i)
            s.Step(0.02);
        std::vector<std::string> journal;
        for (std::size_t i = 0; i < logs.size(); ++i) {
            const Vector3 p = logs[i]->transform().position();
            // to_string writes six decimals, so positions are compared to that precision.
            journal.push_back(std::to_string(p.x) + "," + std::to_string(p.y) + "," +
                              std::to_string(p.z));
            for (const auto& line : logs[i]->Lines())
                journal.push_back(line);
        }
        return journal;
    };
    const auto first = run();
    EXPECT_EQ(run(), first);
    // The 12 bodies account for 12 position lines. More than 24 lines therefore means more than 12
    // contact lines, so the comparison was not made on nearly empty logs.
    EXPECT_GT(first.size(), 24u) << "the stack should have produced contacts";
}

}  // namespace physics_test
