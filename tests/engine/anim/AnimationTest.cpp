/*
 * Checks the Animation player by stepping a scene by hand and reading the object's x position,
 * which the clip moves at a known rate, so x tells the clip time. Slide builds such a clip,
 * Fixture supplies a scene with one player, and EventLog records the operations that clip events
 * call by name. The cases cover wrap modes, switching clips, events, start times and a stopped
 * time scale.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/anim/Animation.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"

using namespace engine;

namespace {

// Writes down every operation the clip events call on its object.
class EventLog : public Component {
public:
    explicit EventLog(std::vector<std::string> names) : names_(std::move(names)) {}
    void Awake() override {
        // The lambda keeps its own copy of the name, since the loop variable is a reference that
        // ends with each turn.
        for (const std::string& n : names_)
            RegisterOperation(n, [this, n] { calls.push_back(n); });
    }
    std::vector<std::string> calls;

private:
    std::vector<std::string> names_;
};

// x moves from 0 to 1 over one second.
std::shared_ptr<AnimationClip> Slide(std::string name, float to = 1) {
    // The empty path addresses the object that carries the player. The end value sets speed and
    // direction: -1 moves left at one unit per second.
    auto clip = std::make_shared<AnimationClip>(std::move(name));
    clip->Position("").Key(0, Vector3(0)).Key(1, Vector3(to, 0, 0));
    return clip;
}

int Count(const std::vector<std::string>& calls, const std::string& name) {
    return static_cast<int>(std::count(calls.begin(), calls.end(), name));
}

void StepFor(Scene& scene, double seconds, double dt) {
    // The small margin absorbs rounding in the summed time. Ten steps of 0.05 may add up to just
    // under 0.5, and without it an eleventh step would run.
    for (double t = 0; t < seconds - 1e-9; t += dt)
        scene.Step(dt);
}

// The order of the members matters: the object is created from the scene and the player is added
// to the object, so each needs the one above it.
struct Fixture {
    Scene scene;
    GameObject* object = scene.CreateGameObject("Hero");
    Animation* player = object->AddComponent<Animation>();
    float x() const { return object->transform().localPosition().x; }
};

}  // namespace

TEST(Animation, OnceStopsOnTheLastPoseAndLoopWraps) {
    struct Case {
        WrapMode wrap;
        float speed;
        double seconds;
        bool playing;
        float x;
    };
    const Case cases[] = {
        {WrapMode::once, 1, 0.5, true, 0.5f},
        {WrapMode::once, 1, 1.5, false, 1.0f},  // kept the end pose, stopped
        {WrapMode::once, 2, 0.25, true, 0.5f},
        {WrapMode::once, 2, 0.75, false, 1.0f},
        {WrapMode::loop, 1, 1.25, true, 0.25f},
        {WrapMode::loop, 2, 1.25, true, 0.5f},  // 2.5 clip seconds: half of the third pass
        {WrapMode::loop, 0.5, 1.0, true, 0.5f},
    };
    for (const Case& c : cases) {
        // A fresh scene per case, so no clip time carries over.
        Fixture f;
        AnimationState* state = f.player->AddClip(Slide("run"));
        state->wrapMode = c.wrap;
        state->speed = c.speed;
        ASSERT_TRUE(f.player->Play("run"));
        StepFor(f.scene, c.seconds, 0.05);
        EXPECT_EQ(f.player->IsPlaying(), c.playing) << "case " << &c - cases;
        EXPECT_NEAR(f.x(), c.x, 1e-3f) << "case " << &c - cases;
        // Only the clip time goes back to 0; the object keeps its end pose, as the x of 1 checked
        // above shows.
        if (!c.playing) {
            EXPECT_FLOAT_EQ(state->time(), 0.0f);  // a stopped clip is rewound
        }
    }
}

TEST(Animation, PlayReplacesThePlayingClipAndRewindsIt) {
    Fixture f;
    f.player->AddClip(Slide("a", 1));
    f.player->AddClip(Slide("b", -1));
    f.player->Play("a");
    StepFor(f.scene, 0.5, 0.05);
    // Clip "a" is half way at this point. Playing "b" stops it and sets its time to 0 at once,
    // with no step needed.
    f.player->Play("b");
    EXPECT_FALSE(f.player->IsPlaying("a"));
    EXPECT_TRUE(f.player->IsPlaying("b"));
    EXPECT_FLOAT_EQ(f.player->GetState("a")->time(), 0.0f);
    f.scene.Step(0.1);
    EXPECT_NEAR(f.x(), -0.1f, 1e-3f);
    f.player->Play("a");
    f.scene.Step(0.1);
    EXPECT_NEAR(f.x(), 0.1f, 1e-3f);  // from the start, not from 0.5
    // An unknown name returns false and leaves the playing clip alone.
    EXPECT_FALSE(f.player->Play("missing"));
    EXPECT_TRUE(f.player->IsPlaying("a"));
}

TEST(Animation, SetTimeBeforePlayStartsThere) {
    Fixture f;
    f.player->AddClip(Slide("a"));
    // Play keeps a time set on a stopped clip: 0.6 plus a step of 0.1 gives 0.7. The clip lasts
    // one second, so the normalized time is the same number.
    f.player->GetState("a")->SetTime(0.6f);
    f.player->Play("a");
    f.scene.Step(0.1);
    EXPECT_NEAR(f.x(), 0.7f, 1e-3f);
    EXPECT_NEAR(f.player->GetState("a")->normalizedTime(), 0.7f, 1e-3f);
}

TEST(Animation, EventsFireOncePerPassIncludingTheClipEnd) {
    struct Case {
        WrapMode wrap;
        double seconds;
        double dt;
        int atStart, atMiddle, atEnd;
    };
    // In 2.5 seconds of looping, "Go" fires at 0, 1 and 2, "Mid" at 0.5, 1.5 and 2.5, and "End" at
    // 1 and 2. That makes 3, 3 and 2, with the last "Mid" falling on the final frame.
    const Case cases[] = {
        {WrapMode::once, 2.0, 0.1, 1, 1, 1},
        {WrapMode::once, 2.0, 0.25, 1, 1, 1},  // frames land exactly on the events
        {WrapMode::once, 2.0, 1.0 / 3.0, 1, 1, 1},
        {WrapMode::loop, 2.5, 0.1, 3, 3, 2},
        {WrapMode::loop, 2.5, 0.25, 3, 3, 2},
    };
    for (const Case& c : cases) {
        Fixture f;
        auto* log = f.object->AddComponent<EventLog>(std::vector<std::string>{"Go", "Mid", "End"});
        auto clip = Slide("run");
        clip->AddEvent(0, "Go").AddEvent(0.5f, "Mid").AddEvent(1.0f, "End");
        f.player->AddClip(clip)->wrapMode = c.wrap;
        f.player->Play("run");
        StepFor(f.scene, c.seconds, c.dt);
        const int index = static_cast<int>(&c - cases);
        EXPECT_EQ(Count(log->calls, "Go"), c.atStart) << "case " << index;
        EXPECT_EQ(Count(log->calls, "Mid"), c.atMiddle) << "case " << index;
        EXPECT_EQ(Count(log->calls, "End"), c.atEnd) << "case " << index;
        ASSERT_GE(log->calls.size(), 3u);
        // The counts alone would miss a wrong order, so the first three calls are compared one by
        // one.
        EXPECT_EQ(log->calls[0], "Go");
        EXPECT_EQ(log->calls[1], "Mid");
        EXPECT_EQ(log->calls[2], "End");
    }
}

TEST(Animation, AnEventThatStartsAnotherClipCutsTheRestOfThePass) {
    Fixture f;
    auto* log = f.object->AddComponent<EventLog>(std::vector<std::string>{"Late"});
    // Registered apart from the constructor's names because it does more than log: it starts
    // another clip while the events of the first are still being worked through.
    f.object->GetComponent<EventLog>()->RegisterOperation("Switch", [&] {
        log->calls.push_back("Switch");
        f.player->Play("other");
    });
    auto clip = Slide("first");
    clip->AddEvent(0.2f, "Switch").AddEvent(0.25f, "Late");
    f.player->AddClip(clip);
    f.player->AddClip(Slide("other", 5));
    f.player->Play("first");
    f.scene.Step(0.3);  // both events are passed in this one frame
    // "Late" at 0.25 also lies within the 0.3 step, but its clip was replaced at 0.2, so it must
    // not be called.
    EXPECT_EQ(log->calls, (std::vector<std::string>{"Switch"}));
    EXPECT_TRUE(f.player->IsPlaying("other"));
}

TEST(Animation, PlaysTheDefaultClipWhenShownAndStandsStillAtTimeScaleZero) {
    Fixture f;
    f.object->SetActive(false);
    // The clip is added while the object is hidden, so it is the showing that starts it, with no
    // call to Play.
    f.player->AddClip(Slide("idle"))->wrapMode = WrapMode::loop;
    f.object->SetActive(true);
    EXPECT_TRUE(f.player->IsPlaying("idle"));
    f.scene.Step(0.2);
    // The time scale is global. It is set back to 1 at the end, or the tests that follow would
    // stand still.
    Time::SetTimeScale(0);
    f.scene.Step(0.2);
    EXPECT_NEAR(f.x(), 0.2f, 1e-3f);
    Time::SetTimeScale(1);
}
