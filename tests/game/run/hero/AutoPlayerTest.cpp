/*
 * Checks that the automatic player reads the lane ahead and acts on it through the real hero.
 * Obstacles and a power-up are placed up the track and carried towards the hero by Approach, while
 * the hero stays near z 0. The parameterised fixture first runs the scene until the player has
 * started a run, so its tests assert the play state before relying on it. The two plain HeroTest
 * cases create their own player, because one needs the guide switched on before the first frame.
 */
#include "HeroFixture.h"
#include "game/run/hero/AutoPlayer.h"
#include "game/run/hero/ItemInformation.h"

namespace hero_test {
namespace {

using game::AutoPlayer;
using Kind = AutoPlayer::LaneView::Kind;

// Moves its object towards the hero, as the track does.
class Approach : public Component {
public:
    float speed = 15;
    void Update() override {
        transform().SetPosition(transform().position() + Vector3(0, 0, -speed * Time::deltaTime()));
    }
};

// center is relative to the spot where the obstacle is placed, so its z stays 0 and Place adds the
// distance. name also becomes the test suffix, so it must be unique and alphanumeric.
struct Obstacle {
    const char* name;
    Vector3 center;
    Vector3 size;
    Kind kind;
};

// Low barriers and high ones span the track; a block stands in the centre lane.
const Obstacle kLow{"low", Vector3(0, 0.6f, 0), Vector3(15, 1.2f, 0.6f), Kind::low};
// The gap under it decides the answer: this box spans y 1.6 to 4.0, while the low one spans 0 to
// 1.2.
const Obstacle kHigh{"high", Vector3(0, 2.8f, 0), Vector3(15, 2.4f, 0.6f), Kind::high};
const Obstacle kBlock{"block", Vector3(0, 2.5f, 0), Vector3(3, 5, 8), Kind::block};

class AutoPlayerTest : public HeroTest, public ::testing::WithParamInterface<Obstacle> {
protected:
    // The cap of 600 frames keeps a player that never starts from hanging the suite; the tests
    // then fail on their play state assertion.
    AutoPlayerTest() {
        Modules::mainCharacter = heroObject;
        player = scene.CreateGameObject("AutoPlayer")->AddComponent<AutoPlayer>();
        // Menu wait, the startled run-in clip, then play.
        for (int i = 0; i < 600 && player->countRuns == 0; ++i)
            Frames(1);
    }

    GameObject* Place(const Obstacle& o, float z) {
        GameObject* barrier = Barrier(o.name, o.center + Vector3(0, 0, z), o.size);
        return barrier;
    }

    AutoPlayer* player;
};

TEST_P(AutoPlayerTest, ReadsTheKindOfObstacleAhead) {
    ASSERT_EQ(Modules::statusGame, StatusGame::play);
    Place(GetParam(), 20);
    Frames(1);
    const AutoPlayer::LaneView view = player->ReadLane(0, Y());
    EXPECT_EQ(view.kind, GetParam().kind);
    // The expected distance is to the near face plus 0.6, so 20.3 for the two barriers and 16.6
    // for the 8 deep block.
    EXPECT_NEAR(view.distance, 20 - GetParam().size.z * 0.5f + 0.6f, 0.05f);
    EXPECT_EQ(player->ReadLane(0, Y() + 20).kind, Kind::clear);  // far above it
}

TEST_P(AutoPlayerTest, GetsPastTheObstacleWithoutTouchingIt) {
    ASSERT_EQ(Modules::statusGame, StatusGame::play);
    const Obstacle o = GetParam();
    GameObject* barrier = Place(o, 45);
    barrier->AddComponent<Approach>();
    const float front = o.size.z * 0.5f + 0.6f;  // hero half depth 0.5, a little margin
    bool checked = false;
    for (int i = 0; i < 400; ++i) {
        Frames(1);
        const float z = barrier->transform().position().z;
        if (std::abs(z) > front)
            continue;
        // Without this flag the test would pass if the obstacle never came level with the hero.
        checked = true;
        switch (o.kind) {
            case Kind::low:
                ASSERT_GT(Y(), o.center.y + o.size.y * 0.5f) << "z " << z;
                break;
            case Kind::high:
                ASSERT_TRUE(hero->isRolling()) << "z " << z;
                break;
            default:
                ASSERT_NE(hero->laneOld(), 0) << "z " << z;
                ASSERT_TRUE(hero->laneChangeDone()) << "z " << z;
                break;
        }
    }
    EXPECT_TRUE(checked);
    // Checked both ways round: a block must be passed with neither a jump nor a roll.
    EXPECT_EQ(player->countJumps > 0, o.kind == Kind::low);
    EXPECT_EQ(player->countRolls > 0, o.kind == Kind::high);
}

INSTANTIATE_TEST_SUITE_P(Obstacles, AutoPlayerTest, ::testing::Values(kLow, kHigh, kBlock),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(HeroTest, AutoPlayerPlaysTheGuideToItsEnd) {
    Modules::gameGuide = "YES";
    Modules::mainCharacter = heroObject;
    auto* player = scene.CreateGameObject("AutoPlayer")->AddComponent<AutoPlayer>();
    for (int i = 0; i < 60 * 15 && Modules::gameGuide == "YES"; ++i)
        Frames(1);
    EXPECT_EQ(Modules::gameGuide, "NO");
    EXPECT_EQ(Modules::stepGuide, 5);
    EXPECT_GE(player->countLanes, 2);
    EXPECT_EQ(player->countJumps, 1);
    EXPECT_EQ(player->countRolls, 1);
}

// A power-up ahead in the hero's own lane: the player waits for it instead of wandering off.
TEST_F(HeroTest, AutoPlayerKeepsToItsLaneForAPowerUpAheadInIt) {
    Modules::mainCharacter = heroObject;
    auto* player = scene.CreateGameObject("AutoPlayer")->AddComponent<AutoPlayer>();
    for (int i = 0; i < 600 && player->countRuns == 0; ++i)
        Frames(1);
    ASSERT_EQ(Modules::statusGame, StatusGame::play);
    ASSERT_EQ(hero->laneNew(), 0);
    GameObject* spot = Box("magnet", Vector3(0, 1, 55), Vector3(1, 1, 1), "Default");
    spot->GetComponent<BoxCollider>()->SetIsTrigger(true);
    spot->AddComponent<game::ItemInformation>()->typeItem = game::TypeItems::magnet;
    spot->AddComponent<Approach>()->speed = 5;  // some ten seconds away: time to wander thrice
    // Ends one unit before z 0: 54 units at speed 5 take 10.8 seconds, inside the limit of 12
    // seconds at 60 frames a second.
    for (int i = 0; i < 60 * 12 && spot->transform().position().z > 1; ++i) {
        Frames(1);
        ASSERT_EQ(hero->laneNew(), 0) << "left the lane " << spot->transform().position().z
                                      << " units before the magnet";
    }
}

}  // namespace
}  // namespace hero_test
