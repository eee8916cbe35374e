/*
 * Checks what Destroy takes with it, when it does so, and what the rest of the scene looks like
 * afterwards. Destroy marks a tree and the end of the next Step removes it, so the tests act
 * between the two: they re-parent objects, let exit hooks move them, or run out a delay. Survival
 * is read through a Ref, which turns false once its object is gone, as the raw pointers held by
 * the fixtures may then no longer be used. Logs and tallies live outside the scene so that they
 * can be read after a component has been destroyed.
 */
#include <gtest/gtest.h>

#include <ostream>
#include <string>

#include "engine/core/Scene.h"
#include "engine/core/Time.h"

using namespace engine;

namespace {

struct UpdateCounter : Component {
    int updates = 0;
    int* tally = nullptr;  // outlives the component, for objects that are destroyed
    bool started = false;
    void Start() override { started = true; }
    void Update() override {
        ++updates;
        if (tally)
            ++*tally;
    }
};

// A segment with a coin, a second segment, and a loose object, all run for one frame.
struct Track {
    // Must stay the first member: the objects below are created in it while the struct is being
    // initialised.
    Scene scene;
    GameObject* segment = scene.CreateGameObject("Segment");
    GameObject* coin = scene.CreateGameObject("Coin", segment);
    GameObject* other = scene.CreateGameObject("Other");
    GameObject* loose = scene.CreateGameObject("Loose");
    Track() {
        coin->AddComponent<UpdateCounter>();
        loose->AddComponent<UpdateCounter>();
        // This frame starts both counters and gives each its first update, so tests compare with a
        // value read later or attach a tally afterwards.
        scene.Step(0.02);
    }
};

struct Rescue {
    const char* name;
    // A plain function pointer is enough, as the lambdas in the case list capture nothing and get
    // their Track as an argument.
    void (*act)(Track&);
    const char* watched;  // "coin" or "loose"
    bool survives;
};

// Lets a failing test print the case by name instead of as raw bytes.
void PrintTo(const Rescue& r, std::ostream* os) {
    *os << r.name;
}

// Any name other than "coin" selects the loose object.
GameObject* Watched(Track& t, const std::string& which) {
    return which == "coin" ? t.coin : t.loose;
}

class DestroyThenReparent : public ::testing::TestWithParam<Rescue> {};

}  // namespace

TEST_P(DestroyThenReparent, TheSubtreeIsTheOneAtTheEndOfTheFrame) {
    Track t;
    GameObject* watched = Watched(t, GetParam().watched);
    // The Ref is made before the act, while the object is certainly alive.
    Ref<GameObject> ref(watched);
    GetParam().act(t);
    t.scene.Step(0.02);
    // Must be fatal: if the object were gone against expectation, the lines below would use a
    // dangling pointer.
    ASSERT_EQ(static_cast<bool>(ref), GetParam().survives);
    if (!GetParam().survives)
        return;
    EXPECT_FALSE(watched->isPendingDestroy());
    // Still fully alive: it updates, and a component added later starts and updates too.
    auto* first = watched->GetComponent<UpdateCounter>();
    // Counted relative to now, because the frames before have already updated this counter.
    const int before = first->updates;
    auto* later = watched->AddComponent<UpdateCounter>();
    t.scene.Step(0.02);
    EXPECT_EQ(first->updates, before + 1);
    EXPECT_TRUE(later->started);
    // Added between frames, it gets both its Start and its first Update within the one step.
    EXPECT_EQ(later->updates, 1);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, DestroyThenReparent,
    ::testing::Values(
        Rescue{"CoinMovedToTheRoot",
               [](Track& t) {
                   // Destroying the segment dooms the coin as its child, and leaving the tree
                   // before the frame ends lifts that again.
                   t.scene.Destroy(t.segment);
                   t.coin->transform().SetParent(nullptr);
               },
               "coin", true},
        Rescue{"CoinMovedUnderALiveSegment",
               [](Track& t) {
                   t.scene.Destroy(t.segment);
                   t.coin->transform().SetParent(&t.other->transform());
               },
               "coin", true},
        Rescue{"CoinMovedOutAndBackIn",
               [](Track& t) {
                   t.scene.Destroy(t.segment);
                   t.coin->transform().SetParent(nullptr);
                   // The coin's place at the end of the frame decides, so the trip to the root in
                   // between does not save it.
                   t.coin->transform().SetParent(&t.segment->transform());
               },
               "coin", false},
        Rescue{"CoinDestroyedItselfThenMoved",
               [](Track& t) {
                   // The coin is destroyed in its own right here, so a change of parent does not
                   // take that back.
                   t.scene.Destroy(t.coin);
                   t.coin->transform().SetParent(nullptr);
               },
               "coin", false},
        Rescue{"CoinMovedUnderAnotherDestroyedTree",
               [](Track& t) {
                   t.scene.Destroy(t.segment);
                   t.scene.Destroy(t.other);
                   // Leaving one doomed tree for another is no rescue: the new parent is pending
                   // too.
                   t.coin->transform().SetParent(&t.other->transform());
               },
               "coin", false},
        Rescue{"LooseObjectMovedIntoADestroyedTree",
               [](Track& t) {
                   t.scene.Destroy(t.segment);
                   // It works the other way as well: an object nobody destroyed is doomed by
                   // joining a doomed tree.
                   t.loose->transform().SetParent(&t.segment->transform());
               },
               "loose", false}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(Destroy, AnObjectMovedIntoADestroyedTreeStopsUpdatingAtOnce) {
    int updates = 0;
    Track t;
    auto* counter = t.loose->GetComponent<UpdateCounter>();
    // Attached after the frame that Track runs, so the tally counts only updates that follow the
    // move.
    counter->tally = &updates;
    Ref<UpdateCounter> ref(counter);
    t.scene.Destroy(t.segment);
    t.loose->transform().SetParent(&t.segment->transform());
    // The mark is set by SetParent itself, before any step.
    EXPECT_TRUE(t.loose->isPendingDestroy());
    t.scene.Step(0.02);
    EXPECT_FALSE(ref);
    EXPECT_EQ(updates, 0) << "it goes with the tree it joined, like the rest of it";
}

namespace {

// Appends its number to a shared list on every Update.
struct Numbered : Component {
    // The log is held by reference and must outlive the component, so tests declare it before the
    // scene.
    Numbered(std::vector<int>& log, int number, int order) : log_(log), number_(number), order_(order) {}
    int ExecutionOrder() const override { return order_; }
    void Update() override { log_.push_back(number_); }
    std::vector<int>& log_;
    int number_;
    int order_;
};

// Moves an object under another when its own object goes (an exit hook that re-parents).
struct MoveOnExit : Component {
    Ref<GameObject> moved;
    Ref<GameObject> to;
    void OnDisable() override {
        // Both targets are Refs, so one already destroyed reads as null: a lost object is not
        // moved, and a lost destination means the scene root.
        if (moved)
            moved->transform().SetParent(to ? &to->transform() : nullptr);
    }
};

std::string Name(int i) {
    std::string name = "o";
    name += std::to_string(i);
    return name;
}

}  // namespace

class DestroyShare : public ::testing::TestWithParam<int> {};

// Destroying every n-th of many objects, then adding more, keeps the frame order (execution
// order, then creation), the count and the lookups right, whether or not the lists compact.
TEST_P(DestroyShare, LeavesTheRestRunningInOrder) {
    const int every = GetParam();
    std::vector<int> log;
    Scene scene;
    std::vector<GameObject*> objects;
    for (int i = 0; i < 200; ++i) {
        GameObject* o = scene.CreateGameObject(Name(i));
        // Orders cycle through 0, 1, 2, so creation order and execution order differ: 0, 3, 6 and
        // so on run before 1, 4, 7.
        o->AddComponent<Numbered>(log, i, i % 3);
        objects.push_back(o);
    }
    scene.Step(0.02);
    for (int i = 0; i < 200; i += every)
        scene.Destroy(objects[static_cast<std::size_t>(i)]);
    // The destroys happen at the end of this step; the objects added below then meet lists that
    // already have gaps or were compacted.
    scene.Step(0.02);
    for (int i = 200; i < 210; ++i)
        scene.CreateGameObject(Name(i))->AddComponent<Numbered>(log, i, i % 3);
    // Drops what earlier frames logged, so that the comparison covers exactly one frame.
    log.clear();
    scene.Step(0.02);

    std::vector<int> expected;
    for (int order = 0; order < 3; ++order) {
        for (int i = 0; i < 210; ++i) {
            // The ten added after the destroys are never among the destroyed, even when their
            // number is a multiple.
            const bool destroyed = i < 200 && i % every == 0;
            if (i % 3 == order && !destroyed)
                expected.push_back(i);
        }
    }
    EXPECT_EQ(log, expected);
    // Counts the multiples from 0 to 199. For every = 7 that is 199 / 7 + 1 = 29 destroyed, which
    // leaves 181.
    const std::size_t left = 210 - static_cast<std::size_t>((199 / every) + 1);
    EXPECT_EQ(scene.objectCount(), left);
    EXPECT_EQ(scene.roots().size(), left);
    EXPECT_EQ(scene.Find("o0"), nullptr);
    // With a share of 1 all of the first 200 are gone, so a later object is looked up; otherwise
    // o1 survives, as 1 is no multiple of 2, 7 or 50.
    EXPECT_NE(scene.Find(Name(every == 1 ? 205 : 1)), nullptr);
    EXPECT_NE(scene.Find("o209"), nullptr);
}

INSTANTIATE_TEST_SUITE_P(Shares, DestroyShare, ::testing::Values(1, 2, 7, 50));

TEST(Destroy, ObjectsMovedByAnExitHookNeverDangle) {
    Scene scene;
    GameObject* bank = scene.CreateGameObject("Bank");
    GameObject* segment = scene.CreateGameObject("Segment");
    GameObject* coin = scene.CreateGameObject("Coin", segment);
    GameObject* stray = scene.CreateGameObject("Stray");
    auto* out = segment->AddComponent<MoveOnExit>();
    // When the segment goes, its hook moves the coin to the bank; when the coin goes, its hook
    // pulls the stray under the coin. Both moves happen in the middle of the teardown.
    out->moved = coin;
    out->to = bank;
    auto* in = coin->AddComponent<MoveOnExit>();
    in->moved = stray;
    in->to = coin;
    scene.Step(0.02);
    Ref<GameObject> coinRef(coin);
    Ref<GameObject> strayRef(stray);
    scene.Destroy(segment);
    scene.Step(0.02);
    // The coin was torn down with its tree before it moved, so it goes, and leaves the bank.
    EXPECT_FALSE(coinRef);
    EXPECT_EQ(bank->transform().childCount(), 0);
    // The stray joined a dying tree during its teardown and goes with it.
    EXPECT_FALSE(strayRef);
    // Of the four objects only the bank is left.
    EXPECT_EQ(scene.objectCount(), 1u);
    EXPECT_EQ(scene.Find("Bank"), bank);
}

namespace {

struct DelayCase {
    const char* name;
    DelayTime clock;
    float timeScale;
    int frames;  // of 0.02 s real time each, after Destroy(object, 0.5)
    bool alive;
};

void PrintTo(const DelayCase& c, std::ostream* os) {
    *os << c.name;
}

class DestroyDelay : public ::testing::TestWithParam<DelayCase> {};

}  // namespace

TEST_P(DestroyDelay, CountsOnTheClockItWasGiven) {
    const DelayCase c = GetParam();
    Scene scene;
    scene.MakeCurrent();
    Ref<GameObject> effect(scene.CreateGameObject("Effect"));
    Time::SetTimeScale(c.timeScale);
    // The clock decides whether the half second follows the time scale or real time.
    scene.Destroy(effect.get(), 0.5f, c.clock);
    for (int i = 0; i < c.frames; ++i)
        scene.Step(0.02);
    EXPECT_EQ(static_cast<bool>(effect), c.alive);
}

// The frame counts stay clear of the exact limit, where rounding could decide. Unscaled, 24 frames
// are 0.48 s and 26 are 0.52 s. At half scale a frame counts 0.01 s, so 40 frames give 0.40 s and
// 51 give 0.51 s. At scale 0 even 200 frames add nothing.
INSTANTIATE_TEST_SUITE_P(
    Clocks, DestroyDelay,
    ::testing::Values(DelayCase{"UnscaledGoesOnInAPause", DelayTime::unscaled, 0, 26, false},
                      DelayCase{"UnscaledNotBeforeItsTime", DelayTime::unscaled, 0, 24, true},
                      DelayCase{"UnscaledIgnoresSlowMotion", DelayTime::unscaled, 0.5f, 26, false},
                      DelayCase{"ScaledStandsStillInAPause", DelayTime::scaled, 0, 200, true},
                      DelayCase{"ScaledSlowsWithTheScale", DelayTime::scaled, 0.5f, 40, true},
                      DelayCase{"ScaledAtHalfTakesTwice", DelayTime::scaled, 0.5f, 51, false}),
    [](const auto& info) { return std::string(info.param.name); });
