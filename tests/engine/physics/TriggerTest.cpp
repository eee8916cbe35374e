#include "PhysicsFixture.h"

namespace physics_test {

using TriggerTest = PhysicsTest;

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
        BoxCollider* coin =
            StaticBox("Coin" + std::to_string(i), Vector3(3.0f + 3 * i, 0, 0), Vector3(0.5f));
        coin->SetIsTrigger(true);
    }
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
    StaticBox("B", Vector3(0.5f, 0, 0), Vector3(2));
    Steps(5);
    EXPECT_TRUE(log->entries.empty());
}

TEST_F(TriggerTest, TurningATriggerSolidEndsTheOverlapAndStartsAContact) {
    BoxCollider* pad = StaticBox("Pad", Vector3(0, -0.5f, 0), Vector3(6, 1, 6));
    pad->SetIsTrigger(true);
    Rigidbody* body = BodyBox("Box", Vector3(0, 0.45f, 0));
    body->SetUseGravity(false);
    Steps(2);
    pad->SetIsTrigger(false);
    Steps(2);
    EXPECT_EQ(Log(body).Lines(),
              (std::vector<std::string>{"trigger-enter Pad", "enter Pad", "trigger-exit Pad"}));
}

}  // namespace physics_test
