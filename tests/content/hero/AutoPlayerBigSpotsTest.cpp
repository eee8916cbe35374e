#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "content/track/ItemModels.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/LayerMask.h"
#include "game/run/hero/AutoPlayer.h"
#include "game/run/hero/HeroController.h"
#include "game/run/hero/ItemInformation.h"
#include "game/run/track/BarrierInformation.h"
#include "game/run/track/TerrainController.h"
#include "game/state/GameTypes.h"
#include "support/MainScene.h"

namespace {

using engine::GameObject;
using engine::Vector3;
using game::Modules;
using game::TypeItems;

// Something the test puts on the track, in world units, z ahead of the hero.
struct Thing {
    enum class Kind { block, lowBarrier } kind;
    int lane;
    float z;
};

struct Case {
    const char* name;
    TypeItems spot;
    int heroLane;
    int spotLane;
    float spotZ;
    std::vector<Thing> things;
    bool fromTheAir;  // the spot comes into view while the hero falls from a trampoline
};

void PrintTo(const Case& c, std::ostream* os) {
    *os << c.name;
}

// The program's own scene with the built-in player in a run, its track swept of what the
// segments placed so that each case sets out its own stretch.
class AutoPlayerBigSpotsTest : public MainScene, public ::testing::WithParamInterface<Case> {
protected:
    game::HeroController* Hero() {
        return Modules::mainCharacter
                   ? Modules::mainCharacter->GetComponent<game::HeroController>()
                   : nullptr;
    }
    GameObject* Segment() {
        auto* track = scene.Find("MainCamera")->GetComponent<game::TerrainController>();
        // The farthest segment stays on the track for the whole case.
        return track && !track->listShowTerrain.empty() ? track->listShowTerrain.back().get()
                                                        : nullptr;
    }
    // Leaves the coins; takes away every obstacle and item spot of the segments shown.
    void SweepTrack() {
        auto* track = scene.Find("MainCamera")->GetComponent<game::TerrainController>();
        for (const auto& segment : track->listShowTerrain) {
            for (auto* barrier : segment->GetComponentsInChildren<game::BarrierInformation>())
                barrier->gameObject().SetActive(false);
            for (auto* item : segment->GetComponentsInChildren<game::ItemInformation>()) {
                if (item->typeItem != TypeItems::coin)
                    item->gameObject().SetActive(false);
            }
        }
    }
    // Puts an object on the track at a world position so that it comes with the track.
    static void OnTrack(GameObject& object, GameObject& segment, const Vector3& at) {
        object.transform().SetParent(&segment.transform(), false);
        object.transform().SetPosition(at);
    }
    void Place(const Thing& thing, GameObject& segment) {
        const bool block = thing.kind == Thing::Kind::block;
        GameObject* o = scene.CreateGameObject(block ? "Block" : "LowBarrier");
        o->SetLayer(engine::LayerMask::NameToLayer("TKW-Barrier"));
        o->AddComponent<engine::BoxCollider>()->SetSize(block ? Vector3(3, 5, 8)
                                                              : Vector3(4.4f, 1.2f, 0.6f));
        o->AddComponent<game::BarrierInformation>();
        OnTrack(*o, segment, Vector3(thing.lane * 5.0f, block ? 2.5f : 0.6f, thing.z));
    }
};

TEST_P(AutoPlayerBigSpotsTest, TheBuiltInPlayerTakesTheSpotItSees) {
    const Case c = GetParam();
    Modules::bonusFirst = 1;
    StartRun();
    // No head start or booster from the run-start buttons: the run stays on the ground.
    Modules::containButtonBuy->SetActive(false);
    auto* player = scene.CreateGameObject("AutoPlayer")->AddComponent<game::AutoPlayer>();
    for (int i = 0; i < 60 && player->countRuns == 0; ++i)
        Frames(1);
    ASSERT_EQ(player->countRuns, 1);
    game::HeroController* hero = Hero();
    ASSERT_TRUE(hero);
    SweepTrack();
    if (c.heroLane > 0)
        hero->MoveRight(true);
    else if (c.heroLane < 0)
        hero->MoveLeft(true);
    for (int i = 0; i < 60 && !hero->laneChangeDone(); ++i)
        Frames(1);
    if (c.fromTheAir) {
        hero->RunFunctionItem(TypeItems::trampoline, hero->transform().position().x, false);
        ASSERT_TRUE(Modules::useJumper);
        // The hover at the top ends the flight and starts the fall.
        for (int i = 0; i < 10 * 60 && Modules::useJumper; ++i)
            Frames(1);
        ASSERT_TRUE(hero->isFalling()) << "the trampoline's fall";
        ASSERT_GT(hero->transform().position().y, 15);
    }
    ASSERT_EQ(hero->laneNew(), c.heroLane);
    GameObject* segment = Segment();
    ASSERT_TRUE(segment);
    for (const Thing& thing : c.things)
        Place(thing, *segment);
    GameObject* spot = content::ItemSpot(*segment, Vector3(0), c.spot, false);
    OnTrack(*spot, *segment, Vector3(c.spotLane * 5.0f, c.spot == TypeItems::balloon ? 0 : 0.8f,
                                     c.spotZ));

    const int bonusRoads = game::HeroController::countBonusRoads;
    const int balloons = game::HeroController::countBalloons;
    for (int i = 0; i < 8 * 60 && spot->transform().position().z > -5; ++i) {
        Frames(1);
        ASSERT_NE(Modules::statusGame, game::StatusGame::over) << "crashed on the way";
    }
    EXPECT_EQ(game::HeroController::countBonusRoads - bonusRoads,
              c.spot == TypeItems::roadBonus ? 1 : 0)
        << "bonus roads begun";
    EXPECT_EQ(game::HeroController::countBalloons - balloons, c.spot == TypeItems::balloon ? 1 : 0)
        << "balloon rides begun";
    EXPECT_EQ(player->countCrashes, 0);
    EXPECT_EQ(player->countStumbles, 0) << "ran into the side of something";
}

using K = Thing::Kind;

INSTANTIATE_TEST_SUITE_P(
    Spots, AutoPlayerBigSpotsTest,
    ::testing::Values(
        // Two lanes over, with a block far down the lane crossed on the way.
        Case{"BonusRoadPastAFarBlock", TypeItems::roadBonus, 1, -1, 55, {{K::block, 0, 45}}, false},
        // The lane between is closed by a block close ahead: it waits for it to pass.
        Case{"BonusRoadBehindANearBlock", TypeItems::roadBonus, 1, -1, 58, {{K::block, 0, 12}},
             false},
        // A barrier to jump in its own lane first: the way over is taken before the jump.
        Case{"BonusRoadBeyondABarrier", TypeItems::roadBonus, 1, -1, 45, {{K::lowBarrier, 1, 22}},
             false},
        Case{"BalloonBeyondABarrier", TypeItems::balloon, -1, 1, 45, {{K::lowBarrier, -1, 22}},
             false},
        // Seen from high up at the end of a flight, and landed on.
        Case{"BonusRoadAfterAFlight", TypeItems::roadBonus, 1, -1, 58, {}, true}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
