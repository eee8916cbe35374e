/*
 * Builds and steps a second scene beside a running one and checks that each keeps its own time,
 * frame count, time scale and waits. Time and Scene::Current() are static and answer for whichever
 * scene is current, so a preview has to take that place while it steps and give it back
 * afterwards. A Probe records what a component sees from inside its Update, and a Waiter shows
 * which clock a wait is measured on.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>

#include "engine/core/Scene.h"
#include "engine/core/Time.h"

using namespace engine;

namespace {

// Runs a callback in its Update, and notes the clocks and the current scene it saw.
struct Probe : Component {
    std::function<void()> onUpdate;
    double seenTime = -1;
    std::int64_t seenFrames = -1;
    Scene* seenScene = nullptr;
    void Update() override {
        // The callback comes before the clocks are read, so the values show whether a scene
        // stepped inside it gave the current place back.
        if (onUpdate)
            onUpdate();
        seenTime = Time::time();
        seenFrames = Time::frameCount();
        seenScene = Scene::Current();
    }
};

struct Waiter : Component {
    bool done = false;
    Routine Wait() {
        co_await WaitForSeconds(0.05f);
        done = true;
    }
};

// A preview scene with a component that reads the clock, a timed call and a routine.
std::unique_ptr<Scene> BuildPreview() {
    auto preview = std::make_unique<Scene>();
    GameObject* o = preview->CreateGameObject("Preview");
    o->AddComponent<Probe>();
    auto* waiter = o->AddComponent<Waiter>();
    // This wait and the timed call below are both set at the preview's time 0 and fall due at 0.05
    // s on its clock.
    waiter->StartCoroutine(waiter->Wait());
    waiter->Invoke("Nothing", 0.05f, [] {});
    return preview;
}

}  // namespace

TEST(SceneClock, ASecondSceneBuiltDuringARunLeavesTheRunningOneAlone) {
    Scene game;
    game.MakeCurrent();
    auto* probe = game.CreateGameObject("Game")->AddComponent<Probe>();
    for (int i = 0; i < 10; ++i)
        game.Step(0.02);
    ASSERT_NEAR(Time::time(), 0.2, 1e-6);

    std::unique_ptr<Scene> preview;
    Probe* previewProbe = nullptr;
    probe->onUpdate = [&] {
        if (preview)
            return;
        preview = BuildPreview();
        preview->Step(0.01);  // and it runs a frame of its own
        previewProbe = preview->CreateGameObject("Later")->AddComponent<Probe>();
        preview->Step(0.01);
    };
    game.Step(0.02);
    // Without this, the last Step of the game would build another preview, because the guard in
    // the callback only looks at the pointer that is reset further down.
    probe->onUpdate = nullptr;

    EXPECT_NEAR(probe->seenTime, 0.22, 1e-6) << "the game's clock went on from where it was";
    EXPECT_EQ(probe->seenFrames, 11);
    EXPECT_EQ(probe->seenScene, &game);
    EXPECT_EQ(Scene::Current(), &game);
    EXPECT_NEAR(Time::time(), 0.22, 1e-6);

    ASSERT_NE(previewProbe, nullptr);
    EXPECT_NEAR(previewProbe->seenTime, 0.02, 1e-6) << "the preview runs on its own clock";
    EXPECT_EQ(previewProbe->seenFrames, 2);
    EXPECT_EQ(previewProbe->seenScene, preview.get());

    // The preview's waits count on its own clock, not the game's 0.22 s.
    auto* waiter = preview->roots().front()->GetComponent<Waiter>();
    EXPECT_FALSE(waiter->done);
    EXPECT_TRUE(waiter->IsInvoking("Nothing"));
    // The preview goes from 0.02 s to 0.06 s, past the 0.05 s. A wait counted from the game's 0.2
    // s would still be pending here.
    preview->Step(0.04);
    EXPECT_TRUE(waiter->done);
    EXPECT_FALSE(waiter->IsInvoking("Nothing"));

    preview.reset();
    EXPECT_EQ(Scene::Current(), &game);
    game.Step(0.02);
    EXPECT_NEAR(Time::time(), 0.24, 1e-6);
}

TEST(SceneClock, BuildingAndDroppingASceneBetweenFramesChangesNothing) {
    Scene game;
    game.MakeCurrent();
    Time::SetTimeScale(0.5f);
    for (int i = 0; i < 4; ++i)
        game.Step(0.02);
    { auto preview = BuildPreview(); }
    EXPECT_EQ(Scene::Current(), &game);
    EXPECT_FLOAT_EQ(Time::timeScale(), 0.5f);
    // Four frames of 0.02 s at half speed make 0.04 s, while the frame count takes no notice of
    // the scale.
    EXPECT_NEAR(Time::time(), 0.04, 1e-6);
    EXPECT_EQ(Time::frameCount(), 4);
}

TEST(SceneClock, TheFirstSceneBuiltIsCurrentUntilItGoes) {
    auto first = std::make_unique<Scene>();
    EXPECT_EQ(Scene::Current(), first.get());
    Scene second;
    EXPECT_EQ(Scene::Current(), first.get());
    first.reset();
    // The place stays empty when its holder goes; it does not pass to the other living scene until
    // that one steps.
    EXPECT_EQ(Scene::Current(), nullptr);
    second.Step(0.02);
    EXPECT_EQ(Scene::Current(), &second) << "a scene that runs while none is current stays it";
}
