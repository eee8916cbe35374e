// The scene walks only the components with a body for a per-frame hook; the order and the
// moments they run at must stay what they are when every component is walked.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Scene.h"

using namespace engine;

namespace {

using Journal = std::vector<std::string>;

// Notes one hook only; the others stay Component's empty ones.
class UpdateOnly : public Component {
public:
    UpdateOnly(Journal& j, std::string tag, int order = 0)
        : j_(j), tag_(std::move(tag)), order_(order) {}
    int ExecutionOrder() const override { return order_; }
    void Update() override { j_.push_back(tag_ + ":Update"); }

protected:
    Journal& j_;
    std::string tag_;
    int order_;
};

// Gets its FixedUpdate from the class in between, not from its own body.
class FixedInBase : public UpdateOnly {
public:
    using UpdateOnly::UpdateOnly;
    void FixedUpdate() override { j_.push_back(tag_ + ":FixedUpdate"); }
};
class FixedInherited : public FixedInBase {
public:
    using FixedInBase::FixedInBase;
};

class LateOnly : public Component {
public:
    LateOnly(Journal& j, std::string tag) : j_(j), tag_(std::move(tag)) {}
    void LateUpdate() override { j_.push_back(tag_ + ":LateUpdate"); }

private:
    Journal& j_;
    std::string tag_;
};

class Idle : public Component {};

}  // namespace

TEST(FrameHooks, EachTypeNamesTheHooksItOrAnyBaseOverrides) {
    EXPECT_EQ(FrameHooksOf<Idle>(), 0);
    EXPECT_EQ(FrameHooksOf<UpdateOnly>(), kHookUpdate);
    EXPECT_EQ(FrameHooksOf<FixedInherited>(), kHookUpdate | kHookFixedUpdate);
    EXPECT_EQ(FrameHooksOf<LateOnly>(), kHookLateUpdate);
}

TEST(FrameHooks, LateAdditionsEarlierInOrderAndDestroysKeepEveryPhaseInOrder) {
    Journal j;
    Scene scene;
    for (int i = 0; i < 50; ++i)
        scene.CreateGameObject("idle")->AddComponent<Idle>();
    scene.CreateGameObject("b")->AddComponent<FixedInherited>(j, "b", 5);
    GameObject* doomed = scene.CreateGameObject("c");
    doomed->AddComponent<UpdateOnly>(j, "c", 7);
    scene.CreateGameObject("d")->AddComponent<LateOnly>(j, "d");
    scene.Step(0.02);
    EXPECT_EQ(j, (Journal{"b:FixedUpdate", "b:Update", "c:Update", "d:LateUpdate"}));

    // One that runs before everything listed arrives, and one listed goes.
    j.clear();
    scene.CreateGameObject("a")->AddComponent<FixedInherited>(j, "a", -3);
    scene.Destroy(doomed);
    scene.Step(0.02);  // "a" starts at this frame; "c" still runs, its destroy ends the frame
    j.clear();
    scene.Step(0.02);
    EXPECT_EQ(j, (Journal{"a:FixedUpdate", "b:FixedUpdate", "a:Update", "b:Update",
                          "d:LateUpdate"}));

    // Added at the end in the usual order, while the lists are current.
    j.clear();
    scene.CreateGameObject("e")->AddComponent<UpdateOnly>(j, "e", 9);
    scene.Step(0.02);
    EXPECT_EQ(j, (Journal{"a:FixedUpdate", "b:FixedUpdate", "a:Update", "b:Update", "e:Update",
                          "d:LateUpdate"}));
}

TEST(FrameHooks, AComponentAddedDuringUpdateRunsItsHooksFromTheNextPhase) {
    Journal j;
    Scene scene;
    class Spawner : public Component {
    public:
        explicit Spawner(Journal& j) : j_(j) {}
        void Update() override {
            if (!spawned_)
                gameObject().AddComponent<LateOnly>(j_, "late");
            spawned_ = true;
        }

    private:
        Journal& j_;
        bool spawned_ = false;
    };
    scene.CreateGameObject("s")->AddComponent<Spawner>(j);
    scene.Step(0.02);
    EXPECT_EQ(j, (Journal{}));  // not started yet: it starts before its first update
    scene.Step(0.02);
    EXPECT_EQ(j, (Journal{"late:LateUpdate"}));
}
