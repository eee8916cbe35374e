/*
 * Runs coroutines on a component in a small scene, steps the scene by hand and compares the text
 * the routines leave in the log. A routine runs inside StartCoroutine up to its first wait, and
 * Step resumes it from then on, so a log holds one entry more than the frames alone would give.
 * The later tests end routines by handle, from within, by deactivating the object or by destroying
 * it, and look at the log or at the scene's count of live routines.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Scene.h"
#include "engine/core/Time.h"

using namespace engine;

namespace {

struct Runner : Component {
    std::vector<std::string> log;
    bool flag = false;

    Routine Seconds() {
        log.push_back("begin");
        co_await WaitForSeconds(0.1f);
        log.push_back("after 0.1");
    }
    Routine Realtime() {
        co_await WaitForSecondsRealtime(0.1f);
        log.push_back("real");
    }
    Routine Frames() {
        for (int i = 0; i < 3; ++i) {
            log.push_back("frame " + std::to_string(Time::frameCount()));
            co_await NextFrame();
        }
    }
    Routine Until() {
        co_await WaitUntil([this] { return flag; });
        log.push_back("flag");
    }
    Routine Child() {
        co_await WaitForSeconds(0.05f);
        log.push_back("child");
    }
    Routine Parent() {
        co_await Child();
        log.push_back("parent");
    }
    Routine Forever() {
        while (true) {
            log.push_back("tick");
            co_await NextFrame();
        }
    }
    Routine AwaitsForever() {
        co_await Forever();
        log.push_back("outer resumed");
    }
    Routine AwaitsAwaitsForever() {
        co_await AwaitsForever();
        log.push_back("outermost resumed");
    }
    Routine StopsItself() {
        log.push_back("before");
        // The stop is asked for while this very routine is running, so its frame has to stay alive
        // until the next co_await, where it is left for good.
        StopAllCoroutines();
        co_await NextFrame();
        log.push_back("never");
    }
};

class RoutineFixture : public ::testing::Test {
protected:
    void Frames(int n, double dt = 0.02) {
        for (int i = 0; i < n; ++i)
            scene.Step(dt);
    }
    Scene scene;
    // scene must stay declared above r, since members are initialised in order of declaration and
    // this line already uses it.
    Runner* r = scene.CreateGameObject("o")->AddComponent<Runner>();
};

}  // namespace

TEST_F(RoutineFixture, RunsAtOnceUntilFirstWaitThenAfterScaledSeconds) {
    r->StartCoroutine(r->Seconds());
    EXPECT_EQ(r->log, std::vector<std::string>{"begin"});
    // Four frames make 0.08 s and two more make 0.12 s, so the checks lie on either side of the
    // 0.1 s wait and rounding at the fifth frame does not matter.
    Frames(4);
    EXPECT_EQ(r->log.size(), 1u);
    Frames(2);
    EXPECT_EQ(r->log.back(), "after 0.1");
}

TEST_F(RoutineFixture, ScaledWaitStandsStillWhileRealtimeWaitGoesOnAtScaleZero) {
    r->StartCoroutine(r->Seconds());
    r->StartCoroutine(r->Realtime());
    Time::SetTimeScale(0);
    Frames(10);
    EXPECT_EQ(r->log, (std::vector<std::string>{"begin", "real"}));
}

TEST_F(RoutineFixture, NextFrameResumesOncePerFrame) {
    r->StartCoroutine(r->Frames());
    Frames(3);
    EXPECT_EQ(r->log, (std::vector<std::string>{"frame 0", "frame 1", "frame 2"}));
}

TEST_F(RoutineFixture, WaitUntilAndNestedRoutine) {
    r->StartCoroutine(r->Until());
    r->StartCoroutine(r->Parent());
    Frames(2);
    EXPECT_TRUE(r->log.empty());
    r->flag = true;
    // The child's 0.05 s run out in the third frame, at 0.06 s, which is also the first to see the
    // flag; "flag" comes first because its routine was started first.
    Frames(3);
    EXPECT_EQ(r->log, (std::vector<std::string>{"flag", "child", "parent"}));
}

TEST_F(RoutineFixture, StopsWhenObjectIsDeactivatedAndByHandle) {
    r->StartCoroutine(r->Forever());
    Frames(2);
    const auto ticks = r->log.size();
    r->gameObject().SetActive(false);
    // Activating the object again must not revive the routine, so the tick count stays where it
    // was.
    r->gameObject().SetActive(true);
    Frames(3);
    EXPECT_EQ(r->log.size(), ticks);

    const RoutineId id = r->StartCoroutine(r->Forever());
    Frames(1);
    r->StopCoroutine(id);
    const auto after = r->log.size();
    Frames(3);
    EXPECT_EQ(r->log.size(), after);
}

TEST_F(RoutineFixture, DisablingComponentDoesNotStopItsRoutines) {
    r->StartCoroutine(r->Forever());
    r->SetEnabled(false);
    Frames(2);
    EXPECT_EQ(r->log.size(), 3u);
}

TEST_F(RoutineFixture, StoppingFromInsideTheRoutineIsSafe) {
    r->StartCoroutine(r->StopsItself());
    Frames(3);
    EXPECT_EQ(r->log, std::vector<std::string>{"before"});
    EXPECT_EQ(scene.routines().count(), 0u);
}

TEST_F(RoutineFixture, DestroyedOwnerEndsItsRoutines) {
    r->StartCoroutine(r->Forever());
    scene.Destroy(&r->gameObject());
    // r must not be read from here on, as its object is gone; only the scene can still be asked.
    Frames(3);
    EXPECT_EQ(scene.routines().count(), 0u);
}

TEST_F(RoutineFixture, StoppingARoutineStopsTheChainItAwaits) {
    for (const int depth : {1, 2}) {
        r->log.clear();
        const RoutineId id =
            r->StartCoroutine(depth == 1 ? r->AwaitsForever() : r->AwaitsAwaitsForever());
        Frames(2);
        ASSERT_EQ(r->log.size(), 3u) << "the awaited routine ticks once at start and per frame";
        r->StopCoroutine(id);
        Frames(3);
        // The size also catches an awaiting routine that wrongly resumes, since its text would be
        // a fourth entry.
        EXPECT_EQ(r->log.size(), 3u) << "the awaited routine must stop with the one awaiting it";
        EXPECT_EQ(scene.routines().count(), 0u);
    }
}
