/*
 * Checks when trigger overlaps begin and end, reading the text lines that a ContactLog gathers on
 * an object. The tests share one pattern: place colliders and bodies, mark some as triggers, run
 * fixed steps, then compare the logged lines in order. A change to the scene is followed by steps
 * before the log is read, apart from what is queried directly. The last part runs a table of ways
 * to make a coin leave and return, with a new PooledCoin for each case, because layers and time
 * scale are static state that one case could pass on to the next.
 */
#include "PhysicsFixture.h"

namespace physics_test {

using TriggerTest = PhysicsTest;

// The gate carries its own log, so an enter or exit heard by only one side fails. Comparing whole
// lists also catches a second enter while the coin is still inside.
TEST_F(TriggerTest, FallingThroughATriggerEntersOnceExitsOnceAndIsNeverSlowed) {
    BoxCollider* gate = StaticBox("Gate", Vector3(0, 5, 0), Vector3(4, 1, 4));
    gate->SetIsTrigger(true);
    auto* gateLog = gate->gameObject().AddComponent<ContactLog>();
    Rigidbody* body = BodyBox("Coin", Vector3(0, 8, 0));
    Rigidbody* free = BodyBox("Free", Vector3(20, 8, 0));  // same fall, no trigger in the way
    Steps(80);
    EXPECT_EQ(Log(body).Lines(),
              (std::vector<std::string>{"trigger-enter Gate", "trigger-exit Gate"}));
    EXPECT_EQ(gateLog->Lines(),
              (std::vector<std::string>{"trigger-enter Coin", "trigger-exit Coin"}));
    // Both bodies start at y 8 and take the same 80 steps, so a push or a loss of speed at the
    // gate would show up as a different height or velocity.
    EXPECT_FLOAT_EQ(body->transform().position().y, free->transform().position().y);
    EXPECT_FLOAT_EQ(body->velocity().y, free->velocity().y);
}

TEST_F(TriggerTest, TriggerOnABodyFollowsItAndCatchesStaticTriggers) {
    // A magnet-like kinematic trigger swept along x over a row of static coin triggers.
    GameObject* magnet = scene.CreateGameObject("Magnet");
    magnet->AddComponent<Rigidbody>()->SetIsKinematic(true);
    auto* field = magnet->AddComponent<SphereCollider>();
    field->SetIsTrigger(true);
    auto* magnetLog = magnet->AddComponent<ContactLog>();
    for (int i = 0; i < 3; ++i) {
        // The coins stand at x 3, 6 and 9. The expected list relies on that spacing: the field has
        // to leave one coin before it reaches the next.
        BoxCollider* coin =
            StaticBox("Coin" + std::to_string(i), Vector3(3.0f + 3 * i, 0, 0), Vector3(0.5f));
        coin->SetIsTrigger(true);
    }
    // Sixty moves of 0.25 carry the magnet 15 units, well past the last coin at x 9, so the last
    // exit is logged too. Stepping after every move lets physics see each position along the way.
    for (int i = 0; i < 60; ++i) {
        magnet->transform().Translate(Vector3(0.25f, 0, 0));
        Steps(1);
    }
    EXPECT_EQ(magnetLog->Lines(),
              (std::vector<std::string>{"trigger-enter Coin0", "trigger-exit Coin0",
                                        "trigger-enter Coin1", "trigger-exit Coin1",
                                        "trigger-enter Coin2", "trigger-exit Coin2"}));
}

TEST_F(TriggerTest, TwoStaticCollidersNeverReportEachOther) {
    BoxCollider* a = StaticBox("A", Vector3(0), Vector3(2));
    a->SetIsTrigger(true);
    auto* log = a->gameObject().AddComponent<ContactLog>();
    // The centres are 0.5 apart and each box is given size 2, so the two do overlap; the empty log
    // comes from neither having a body, not from distance.
    StaticBox("B", Vector3(0.5f, 0, 0), Vector3(2));
    Steps(5);
    EXPECT_TRUE(log->entries.empty());
}

TEST_F(TriggerTest, TurningATriggerSolidEndsTheOverlapAndStartsAContact) {
    BoxCollider* pad = StaticBox("Pad", Vector3(0, -0.5f, 0), Vector3(6, 1, 6));
    pad->SetIsTrigger(true);
    Rigidbody* body = BodyBox("Box", Vector3(0, 0.45f, 0));
    // Without gravity the box stays where it was placed, so the switch of the pad is the one thing
    // that can end the overlap.
    body->SetUseGravity(false);
    Steps(2);
    pad->SetIsTrigger(false);
    Steps(2);
    // The order matters here: the solid contact is reported before the exit of the trigger it
    // replaces.
    EXPECT_EQ(Log(body).Lines(),
              (std::vector<std::string>{"trigger-enter Pad", "enter Pad", "trigger-exit Pad"}));
}

TEST_F(TriggerTest, ATriggerTakenOffABodyThatIsThenRemovedStaysInTheWorld) {
    GameObject* magnet = scene.CreateGameObject("Magnet");
    auto* carrier = magnet->AddComponent<Rigidbody>();
    carrier->SetIsKinematic(true);
    // The field has no body of its own; as a child of the magnet its collider belongs to the
    // magnet's body.
    GameObject* field = scene.CreateGameObject("Field", magnet);
    field->AddComponent<SphereCollider>()->SetIsTrigger(true);
    Rigidbody* box = BodyBox("Box", Vector3(0.3f, 0, 0));
    box->SetUseGravity(false);
    Steps(2);
    ASSERT_EQ(Log(box).Lines(), (std::vector<std::string>{"trigger-enter Field"}));
    field->transform().SetParent(nullptr);  // the body goes in the same frame
    // This destroys the Rigidbody component and not its object. No step has run since the
    // reparenting, so physics meets both changes together and must not take the collider away with
    // its former body.
    scene.Destroy(carrier);
    Steps(3);
    EXPECT_EQ(field->GetComponent<SphereCollider>()->attachedRigidbody(), nullptr);
    // The probe covers x from -0.45 to -0.35, on the side away from the box, so the single hit
    // shows that the field can still be found by queries.
    EXPECT_EQ(Physics::OverlapSphere(Vector3(-0.4f, 0, 0), 0.05f).size(), 1u);
    // With no parent left, the local position is the world position. An exit now proves that the
    // collider still follows its transform after losing the body.
    field->transform().SetLocalPosition(Vector3(10, 0, 0));
    Steps(2);
    EXPECT_EQ(Log(box).Lines(),
              (std::vector<std::string>{"trigger-enter Field", "trigger-exit Field"}));
}

}  // namespace physics_test

namespace physics_test {

// A pooled coin overlapping a kinematic hero leaves and comes back (or is destroyed) in the
// ways the game does it; both sides must hear every enter matched by one exit, in order, and
// an exit must say who left even when it is gone.
struct PooledCoin {
    // Layer names and layer collisions are reset before the layer is added, so earlier tests
    // cannot affect it. The two steps at the end log the first enter on both sides, which every
    // case starts from.
    PooledCoin() {
        LayerMask::ResetNames();
        Physics::ResetLayerCollisions();
        coinLayer = LayerMask::AddLayer("Coins");
        GameObject* hero = scene.CreateGameObject("Hero");
        hero->AddComponent<Rigidbody>()->SetIsKinematic(true);
        hero->AddComponent<BoxCollider>();
        heroLog = hero->AddComponent<ContactLog>();
        coin = scene.CreateGameObject("Coin");
        coin->SetLayer(coinLayer);
        coin->AddComponent<SphereCollider>()->SetIsTrigger(true);
        coinLog = coin->AddComponent<ContactLog>();
        Steps(2);
    }
    // The pause cases set the static time scale to 0; restoring it here covers a case that ends
    // early as well.
    ~PooledCoin() { Time::SetTimeScale(1); }
    void Steps(int n) {
        for (int i = 0; i < n; ++i)
            scene.Step(Time::fixedDeltaTime());
    }

    Scene scene;
    int coinLayer = 0;
    GameObject* coin = nullptr;
    ContactLog* heroLog = nullptr;
    // This pointer dangles once the coin is destroyed, so a reader must hold a Ref taken before
    // that.
    ContactLog* coinLog = nullptr;
};

TEST(PooledCoin, EntersAndExitsBalanceAcrossPoolPauseAndDestroy) {
    using Lines = std::vector<std::string>;
    const Lines onceMore = {"trigger-enter Coin", "trigger-exit Coin", "trigger-enter Coin"};
    const Lines coinOnceMore = {"trigger-enter Hero", "trigger-exit Hero", "trigger-enter Hero"};
    // The coin no longer exists when this exit arrives, so its line reads <gone>; the name and
    // layer recorded with the entry must still be the coin's.
    const Lines left = {"trigger-enter Coin", "trigger-exit <gone>"};
    struct Case {
        const char* how;
        void (*run)(PooledCoin&);
        Lines hero;
        Lines coin;  // empty when the coin is destroyed
    };
    const Case cases[] = {
        {"pooled and reused within one frame",
         [](PooledCoin& t) {
             // No step runs between the two calls, so the coin looks unchanged to the next step,
             // yet both sides must still hear an exit and a new enter.
             t.coin->SetActive(false);
             t.coin->SetActive(true);
             t.Steps(2);
         },
         onceMore, coinOnceMore},
        {"pooled for a step, then reused in place",
         [](PooledCoin& t) {
             t.coin->SetActive(false);
             t.Steps(2);
             t.coin->SetActive(true);
             t.Steps(2);
         },
         onceMore, coinOnceMore},
        {"pooled and reused during a pause",
         [](PooledCoin& t) {
             Time::SetTimeScale(0);
             t.coin->SetActive(false);
             t.Steps(3);
             EXPECT_EQ(t.heroLog->entries.size(), 1u) << "exits wait for the pause to end";
             t.coin->SetActive(true);
             t.Steps(3);
             Time::SetTimeScale(1);
             t.Steps(2);
         },
         onceMore, coinOnceMore},
        {"pooled during a pause, reused after it",
         [](PooledCoin& t) {
             Time::SetTimeScale(0);
             t.coin->SetActive(false);
             t.Steps(3);
             Time::SetTimeScale(1);
             t.Steps(2);
             t.coin->SetActive(true);
             t.Steps(2);
         },
         onceMore, coinOnceMore},
        {"collider switched off and on",
         [](PooledCoin& t) {
             t.coin->GetComponent<SphereCollider>()->SetEnabled(false);
             t.Steps(2);
             t.coin->GetComponent<SphereCollider>()->SetEnabled(true);
             t.Steps(2);
         },
         onceMore, coinOnceMore},
        {"destroyed",
         [](PooledCoin& t) {
             t.scene.Destroy(t.coin);
             t.Steps(3);
         },
         left,
         {}},
        {"destroyed during a pause",
         [](PooledCoin& t) {
             Time::SetTimeScale(0);
             t.scene.Destroy(t.coin);
             t.Steps(3);
             EXPECT_EQ(t.heroLog->entries.size(), 1u) << "exits wait for the pause to end";
             Time::SetTimeScale(1);
             t.Steps(2);
         },
         left,
         {}},
        {"pooled, then destroyed while inactive",
         [](PooledCoin& t) {
             t.coin->SetActive(false);
             // Unlike the plain destroy, the coin was switched off first, and the expected exit
             // line still carries its name.
             t.scene.Destroy(t.coin);
             t.Steps(3);
         },
         Lines{"trigger-enter Coin", "trigger-exit Coin"},
         {}},  // gone only after the step
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.how);
        PooledCoin t;
        ASSERT_EQ(t.heroLog->Lines(), Lines{"trigger-enter Coin"});
        ASSERT_EQ(t.coinLog->Lines(), Lines{"trigger-enter Hero"});
        // Taken before the run, since the run may destroy the log. It is read only for cases that
        // list lines for the coin.
        Ref<ContactLog> coinLog(t.coinLog);
        c.run(t);
        EXPECT_EQ(t.heroLog->Lines(), c.hero);
        if (!c.coin.empty()) {
            ASSERT_TRUE(coinLog);
            EXPECT_EQ(coinLog->Lines(), c.coin);
        }
        // Enters and exits alike are checked, including an exit that came after the coin was
        // destroyed.
        for (const auto& e : t.heroLog->entries) {
            EXPECT_EQ(e.describedName, "Coin") << e.what;
            EXPECT_EQ(e.describedLayer, t.coinLayer) << e.what;
        }
    }
}

}  // namespace physics_test
