#include <gtest/gtest.h>

#include <ostream>
#include <string>

#include "engine/core/Scene.h"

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
    Scene scene;
    GameObject* segment = scene.CreateGameObject("Segment");
    GameObject* coin = scene.CreateGameObject("Coin", segment);
    GameObject* other = scene.CreateGameObject("Other");
    GameObject* loose = scene.CreateGameObject("Loose");
    Track() {
        coin->AddComponent<UpdateCounter>();
        loose->AddComponent<UpdateCounter>();
        scene.Step(0.02);
    }
};

struct Rescue {
    const char* name;
    void (*act)(Track&);
    const char* watched;  // "coin" or "loose"
    bool survives;
};

void PrintTo(const Rescue& r, std::ostream* os) {
    *os << r.name;
}

GameObject* Watched(Track& t, const std::string& which) {
    return which == "coin" ? t.coin : t.loose;
}

class DestroyThenReparent : public ::testing::TestWithParam<Rescue> {};

}  // namespace

TEST_P(DestroyThenReparent, TheSubtreeIsTheOneAtTheEndOfTheFrame) {
    Track t;
    GameObject* watched = Watched(t, GetParam().watched);
    Ref<GameObject> ref(watched);
    GetParam().act(t);
    t.scene.Step(0.02);
    ASSERT_EQ(static_cast<bool>(ref), GetParam().survives);
    if (!GetParam().survives)
        return;
    EXPECT_FALSE(watched->isPendingDestroy());
    // Still fully alive: it updates, and a component added later starts and updates too.
    auto* first = watched->GetComponent<UpdateCounter>();
    const int before = first->updates;
    auto* later = watched->AddComponent<UpdateCounter>();
    t.scene.Step(0.02);
    EXPECT_EQ(first->updates, before + 1);
    EXPECT_TRUE(later->started);
    EXPECT_EQ(later->updates, 1);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, DestroyThenReparent,
    ::testing::Values(
        Rescue{"CoinMovedToTheRoot",
               [](Track& t) {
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
                   t.coin->transform().SetParent(&t.segment->transform());
               },
               "coin", false},
        Rescue{"CoinDestroyedItselfThenMoved",
               [](Track& t) {
                   t.scene.Destroy(t.coin);
                   t.coin->transform().SetParent(nullptr);
               },
               "coin", false},
        Rescue{"CoinMovedUnderAnotherDestroyedTree",
               [](Track& t) {
                   t.scene.Destroy(t.segment);
                   t.scene.Destroy(t.other);
                   t.coin->transform().SetParent(&t.other->transform());
               },
               "coin", false},
        Rescue{"LooseObjectMovedIntoADestroyedTree",
               [](Track& t) {
                   t.scene.Destroy(t.segment);
                   t.loose->transform().SetParent(&t.segment->transform());
               },
               "loose", false}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(Destroy, AnObjectMovedIntoADestroyedTreeStopsUpdatingAtOnce) {
    int updates = 0;
    Track t;
    auto* counter = t.loose->GetComponent<UpdateCounter>();
    counter->tally = &updates;
    Ref<UpdateCounter> ref(counter);
    t.scene.Destroy(t.segment);
    t.loose->transform().SetParent(&t.segment->transform());
    EXPECT_TRUE(t.loose->isPendingDestroy());
    t.scene.Step(0.02);
    EXPECT_FALSE(ref);
    EXPECT_EQ(updates, 0) << "it goes with the tree it joined, like the rest of it";
}
