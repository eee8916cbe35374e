/*
 * Checks delayed and repeating calls on a component: when they run, how they are cancelled, and
 * that they follow scaled time and die with their owner. The fixture owns the scene and one
 * Caller, whose calls list records what ran. Run drives the clock in frames of 0.02 s.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Scene.h"
#include "engine/core/Time.h"

using namespace engine;

namespace {

struct Caller : Component {
    std::vector<std::string> calls;
    void Awake() override {
        // Registering in Awake means the name can be invoked as soon as AddComponent returns.
        RegisterOperation("ByName", [this] { calls.push_back("ByName"); });
    }
};

class InvokeFixture : public ::testing::Test {
protected:
    void Run(double seconds) {
        // Adding 0.5 rounds to the nearest frame, as a quotient such as 0.72 / 0.02 may fall just
        // below 36.
        for (int i = 0; i < static_cast<int>(seconds / 0.02 + 0.5); ++i)
            scene.Step(0.02);
    }
    Scene scene;
    Caller* c = scene.CreateGameObject("o")->AddComponent<Caller>();
};

}  // namespace

TEST_F(InvokeFixture, DelayedCallRunsOnceAfterItsDelay) {
    c->Invoke("Hello", 0.1f, [this] { c->calls.push_back("Hello"); });
    EXPECT_TRUE(c->IsInvoking("Hello"));
    Run(0.08);
    EXPECT_TRUE(c->calls.empty());
    // Four frames gave 0.08 s; two more reach 0.12 s and pass the delay of 0.1.
    Run(0.04);
    EXPECT_EQ(c->calls, std::vector<std::string>{"Hello"});
    EXPECT_FALSE(c->IsInvoking("Hello"));
    Run(1);
    EXPECT_EQ(c->calls.size(), 1u);
}

TEST_F(InvokeFixture, RepeatingCallAndCancelByName) {
    c->InvokeRepeating("Tick", 0.1f, 0.2f, [this] { c->calls.push_back("Tick"); });
    c->Invoke("Other", 1.5f, [this] { c->calls.push_back("Other"); });
    Run(0.72);  // ticks at 0.1, 0.3, 0.5, 0.7
    EXPECT_EQ(std::count(c->calls.begin(), c->calls.end(), "Tick"), 4);
    c->CancelInvoke("Tick");
    EXPECT_FALSE(c->IsInvoking("Tick"));
    EXPECT_TRUE(c->IsInvoking());
    // Brings the total to 1.72 s, past the 1.5 s of "Other", which cancelling "Tick" must leave in
    // place.
    Run(1);
    EXPECT_EQ(std::count(c->calls.begin(), c->calls.end(), "Tick"), 4);
    EXPECT_EQ(std::count(c->calls.begin(), c->calls.end(), "Other"), 1);
}

TEST_F(InvokeFixture, CancelAllAndInvokeByRegisteredName) {
    c->Invoke("ByName", 0.1f);
    c->InvokeRepeating("Tick", 0, 0.1f, [this] { c->calls.push_back("Tick"); });
    c->CancelInvoke();
    EXPECT_FALSE(c->IsInvoking());
    Run(0.5);
    EXPECT_TRUE(c->calls.empty());
    // Cancelling drops the pending calls but not the registration, so the name still works.
    c->Invoke("ByName", 0.1f);
    Run(0.2);
    EXPECT_EQ(c->calls, std::vector<std::string>{"ByName"});
}

TEST_F(InvokeFixture, StandsStillAtTimeScaleZero) {
    c->Invoke("Later", 0.1f, [this] { c->calls.push_back("Later"); });
    Time::SetTimeScale(0);
    Run(2);
    EXPECT_TRUE(c->calls.empty());
    Time::SetTimeScale(1);
    // None of the two paused seconds counted, so the whole delay has to pass now.
    Run(0.12);
    EXPECT_EQ(c->calls.size(), 1u);
}

TEST_F(InvokeFixture, CallAddedDuringDispatchWaitsForNextPass) {
    c->Invoke("First", 0, [this] {
        c->calls.push_back("First");
        // Even with no delay, a call added by a running call waits for the next frame, so it
        // cannot loop within one.
        c->Invoke("Second", 0, [this] { c->calls.push_back("Second"); });
    });
    scene.Step(0.02);
    EXPECT_EQ(c->calls, std::vector<std::string>{"First"});
    scene.Step(0.02);
    EXPECT_EQ(c->calls, (std::vector<std::string>{"First", "Second"}));
}

TEST_F(InvokeFixture, DestroyedOwnerIsNeverCalled) {
    bool called = false;
    // Writes to a local instead of the Caller, which no longer exists when the result is read.
    c->Invoke("Late", 0.1f, [&called] { called = true; });
    scene.Destroy(&c->gameObject());
    Run(0.5);
    EXPECT_FALSE(called);
}
