/*
 * Checks the Animator state machine and the dialog controller built on it. A controller holds
 * states with clips and the transitions between them, and an Animator on an object runs it as the
 * scene is stepped. Triggers are set between steps and acted on in the next one, and clip events
 * call operations that components registered by name. Grow scales an object from 0 to 1, so its
 * scale shows how far a clip has run. Several tests stop the global time scale to imitate a pause.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/anim/Animator.h"
#include "engine/anim/DialogController.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"

using namespace engine;

namespace {

// A dialog's own component: the close animation calls DeactiveBox, which hides the dialog.
class DialogBox : public Component {
public:
    void Awake() override {
        // The hide happens inside the clip event, so the object is switched off while its own
        // animator is being updated. The counter shows whether the event came more than once.
        RegisterOperation("DeactiveBox", [this] {
            ++hides;
            gameObject().SetActive(false);
        });
    }
    int hides = 0;
};

// Counts down like the resume countdown: one call per pass of its clip.
class CountStep : public Component {
public:
    void Awake() override {
        RegisterOperation("UpdateValueCount", [this] { ++steps; });
    }
    int steps = 0;
};

// The scale equals the share of the clip that has been played: 0.5 s into a 1 s clip gives 0.5.
std::shared_ptr<AnimationClip> Grow(std::string name, float seconds) {
    auto clip = std::make_shared<AnimationClip>(std::move(name));
    clip->Scale("").Key(0, Vector3(0)).Key(seconds, Vector3(1));
    return clip;
}

void StepFor(Scene& scene, double seconds, double dt = 0.05) {
    // The margin keeps rounding in the summed time from adding an extra step.
    for (double t = 0; t < seconds - 1e-9; t += dt)
        scene.Step(dt);
}

// Sets the global time scale for one scope. The destructor restores 1 even when a failed assertion
// leaves the test early, so a pause cannot leak into other tests.
class PauseGuard {
public:
    explicit PauseGuard(float scale) { Time::SetTimeScale(scale); }
    ~PauseGuard() { Time::SetTimeScale(1); }
};

}  // namespace

TEST(Animator, TriggerAndClipEndMoveBetweenStates) {
    Scene scene;
    GameObject* camera = scene.CreateGameObject("Camera");
    auto controller = std::make_shared<AnimatorController>();
    // The transition that names no trigger is taken when its state's clip ends. "CameraMenuRun"
    // has no clip, so the object keeps the pose the intro left.
    controller->AddState("CameraMenu", Grow("menu", 1), 1, true)
        .AddState("CameraIntro", Grow("intro", 0.5f))
        .AddState("CameraMenuRun", nullptr)
        .AddTransition("CameraMenu", "CameraIntro", "TriPlay")
        .AddTransition("CameraIntro", "CameraMenuRun");
    auto* animator = camera->AddComponent<Animator>();
    animator->SetController(controller);
    EXPECT_TRUE(animator->IsInState(0, "CameraMenu"));

    StepFor(scene, 1.5);  // a looping state with no end transition stays
    EXPECT_TRUE(animator->IsInState(0, "CameraMenu"));

    animator->SetTrigger("TriPlay");
    // Setting a trigger changes nothing by itself; the transition is taken during this step.
    scene.Step(0.05);
    EXPECT_TRUE(animator->IsInState(0, "CameraIntro"));
    EXPECT_FALSE(animator->IsTriggerSet("TriPlay"));  // used up by the transition
    // Checked on both sides of the 0.5 s intro: still running after about 0.3 s, over after about
    // 0.6 s.
    StepFor(scene, 0.3);
    EXPECT_TRUE(animator->IsInState(0, "CameraIntro"));
    StepFor(scene, 0.3);
    EXPECT_TRUE(animator->IsInState(0, "CameraMenuRun"));
    EXPECT_NEAR(camera->transform().localScale().x, 1.0f, 1e-5f);  // intro ended on its last pose
}

TEST(Animator, ResetTriggerCancelsAndPlayJumpsIntoAState) {
    Scene scene;
    GameObject* o = scene.CreateGameObject("o");
    auto controller = std::make_shared<AnimatorController>();
    controller->AddState("A", Grow("a", 1))
        .AddState("B", Grow("b", 2))
        .AddAnyStateTransition("A", "TriA");
    controller->AddTransition("A", "B", "TriB");
    auto* animator = o->AddComponent<Animator>();
    animator->SetController(controller);

    // Both calls come before any step, so the trigger is gone by the time the animator looks for
    // it.
    animator->SetTrigger("TriB");
    animator->ResetTrigger("TriB");
    scene.Step(0.05);
    EXPECT_TRUE(animator->IsInState(0, "A"));

    // The last argument is a share of the clip, not seconds: 0.5 of the 2 s clip starts at 1 s.
    // The step brings it to 1.2 s, and 1.2 / 2 gives the scale of 0.6.
    EXPECT_TRUE(animator->Play("B", 0, 0.5f));
    scene.Step(0.2);
    EXPECT_TRUE(animator->IsInState(0, "B"));
    EXPECT_NEAR(o->transform().localScale().x, 0.6f, 1e-4f);  // 1.0 s + 0.2 s of a 2 s clip
    EXPECT_FALSE(animator->Play("Nowhere"));
    // The controller has no layer 3, so Play refuses, and the current state is kept, as it is for
    // an unknown state name.
    EXPECT_FALSE(animator->Play("A", 3));
    EXPECT_TRUE(animator->IsInState(0, "B"));

    // There is no transition from "B" to "A"; only the any-state one can lead back.
    animator->SetTrigger("TriA");  // from any state
    scene.Step(0.05);
    EXPECT_TRUE(animator->IsInState(0, "A"));
}

TEST(Animator, UnscaledAnimatorRunsAtTimeScaleZeroWhileAScaledOneStandsStill) {
    Scene scene;
    auto controller = std::make_shared<AnimatorController>();
    controller->AddState("Spin", Grow("spin", 1), 1, true);
    GameObject* scaled = scene.CreateGameObject("scaled");
    GameObject* unscaled = scene.CreateGameObject("unscaled");
    // Both animators use one controller yet end at different scales, so the progress belongs to
    // the animator, not to the shared controller.
    scaled->AddComponent<Animator>()->SetController(controller);
    auto* pausable = unscaled->AddComponent<Animator>();
    pausable->updateMode = AnimatorUpdateMode::unscaledTime;
    pausable->SetController(controller);

    PauseGuard pause(0);
    StepFor(scene, 0.5);
    // 0 is the clip's first key: with the time scale at 0 the scaled animator does not get past
    // it.
    EXPECT_NEAR(scaled->transform().localScale().x, 0.0f, 1e-5f);
    EXPECT_NEAR(unscaled->transform().localScale().x, 0.5f, 1e-3f);
}

TEST(Animator, CountdownCallsItsOperationOncePerStepDuringAPause) {
    Scene scene;
    GameObject* number = scene.CreateGameObject("Count");
    auto* counter = number->AddComponent<CountStep>();
    auto clip = Grow("count", 1);
    // The event sits at the very end of the one-second clip, so it is called once as each pass
    // completes.
    clip->AddEvent(1, "UpdateValueCount");
    auto controller = std::make_shared<AnimatorController>();
    controller->AddState("Count", clip, 1, true);
    auto* animator = number->AddComponent<Animator>();
    animator->updateMode = AnimatorUpdateMode::unscaledTime;
    animator->SetController(controller);

    PauseGuard pause(0);
    // Stops just short of the third pass end: the calls came at 1 s and 2 s. Another 0.2 s passes
    // the 3 s mark and brings the third.
    StepFor(scene, 2.9, 0.1);
    EXPECT_EQ(counter->steps, 2);
    StepFor(scene, 0.2, 0.1);
    EXPECT_EQ(counter->steps, 3);
}

TEST(DialogController, OpensOnTriOpenAndClosingHidesTheDialogEvenWhenPaused) {
    Scene scene;
    GameObject* dialog = scene.CreateGameObject("MessagePause");
    auto* box = dialog->AddComponent<DialogBox>();
    Animator* animator = DialogController::AddTo(*dialog, Grow("open", 0.3f), Grow("close", 0.2f));
    PauseGuard pause(0);  // the pause dialog opens and closes at time scale 0

    scene.Step(0.05);
    // Without a trigger the dialog rests in "Closed", even though the object itself is active.
    EXPECT_TRUE(animator->IsInState(0, "Closed"));
    animator->SetTrigger("TriOpen");
    scene.Step(0.1);
    EXPECT_TRUE(animator->IsInState(0, "Open"));
    // Runs well past the 0.3 s opening clip to show that its end does not lead out of "Open".
    StepFor(scene, 0.5);
    EXPECT_TRUE(animator->IsInState(0, "Open"));  // stays open
    EXPECT_TRUE(dialog->activeSelf());

    animator->SetTrigger("TriClose");
    // Only part of the 0.2 s closing clip has run, so the dialog must still be visible and the
    // hide call must not have come yet.
    scene.Step(0.05);
    EXPECT_TRUE(animator->IsInState(0, "Closing"));
    EXPECT_EQ(box->hides, 0);
    StepFor(scene, 0.3);
    EXPECT_EQ(box->hides, 1);
    EXPECT_FALSE(dialog->activeSelf());
    // The hidden dialog is stepped further to show that the hide call is not repeated.
    StepFor(scene, 0.3);
    EXPECT_EQ(box->hides, 1);

    // Shown again, it starts closed and opens on the next "TriOpen".
    dialog->SetActive(true);
    // Switching the object on resets the animator at once, before any step, so the dialog does not
    // resume in "Closing".
    EXPECT_TRUE(animator->IsInState(0, "Closed"));
    animator->SetTrigger("TriOpen");
    scene.Step(0.05);
    EXPECT_TRUE(animator->IsInState(0, "Open"));
}

TEST(DialogController, CloseClipKeepsItsOwnEventsAndGetsTheHideCallOnce) {
    auto close = Grow("close", 0.2f);
    // The clip already calls the hide operation at its end, so Build must not add a second call;
    // the count of 1 below proves it.
    close->AddEvent(0.2f, "DeactiveBox");
    ControllerRef controller = DialogController::Build(nullptr, close);
    const AnimatorState* closing = controller->layer(0)->FindState("Closing");
    ASSERT_NE(closing, nullptr);
    EXPECT_EQ(closing->clip->events().size(), 1u);

    // The third argument names the operation to call. A clip without events gets one, placed at
    // its end, here 0.2 s.
    ControllerRef other = DialogController::Build(nullptr, Grow("plain", 0.2f), "HideMe");
    const auto& events = other->layer(0)->FindState("Closing")->clip->events();
    ASSERT_EQ(events.size(), 1u);
    EXPECT_EQ(events[0].operation, "HideMe");
    EXPECT_FLOAT_EQ(events[0].time, 0.2f);
}

TEST(Animator, ADisabledAnimatorHoldsAndEnablingStartsOverKeepingNewTriggers) {
    Scene scene;
    GameObject* camera = scene.CreateGameObject("Camera");
    auto controller = std::make_shared<AnimatorController>();
    controller->AddState("Idle", Grow("idle", 1), 1, true)
        .AddState("Intro", Grow("intro", 1))
        .AddState("CameraMenuRun", nullptr)
        .AddTransition("Idle", "Intro", "TriPlay")
        .AddTransition("Intro", "CameraMenuRun")
        .AddAnyStateTransition("Idle", "TriReset");
    auto* animator = camera->AddComponent<Animator>();
    animator->SetController(controller);
    animator->SetTrigger("TriPlay");
    // Long enough for the trigger to be taken and the 1 s intro to finish, which ends in the state
    // without a clip.
    StepFor(scene, 1.2);
    ASSERT_TRUE(animator->IsInState(0, "CameraMenuRun"));

    animator->SetEnabled(false);  // the camera follows the hero by itself now
    // The clips here only write scales from 0 to 1, so a 7 that survives shows that the disabled
    // animator wrote nothing.
    camera->transform().SetLocalScale(Vector3(7));
    StepFor(scene, 0.5);
    EXPECT_FLOAT_EQ(camera->transform().localScale().x, 7.0f);

    animator->SetTrigger("TriPlay");  // set while disabled: kept for the next start
    animator->SetEnabled(true);
    // Enabling goes back to the first state at once, not to the one it was disabled in. The kept
    // trigger is acted on in the step after.
    EXPECT_TRUE(animator->IsInState(0, "Idle"));
    scene.Step(0.05);
    EXPECT_TRUE(animator->IsInState(0, "Intro"));
}
