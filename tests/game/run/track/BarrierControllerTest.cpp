/*
 * Checks how a barrier decides in CallStart whether it is shown, and how it then moves, hides and
 * makes its horn test in later steps. A barrier's length is centred on its position, so its near
 * end is z minus half the length, and the tests pick z to land on a chosen side of a limit. Game
 * status, guide flag, hero and speed reach the barrier through the Modules globals.
 */
#include "TrackFixture.h"
#include "game/run/track/BarrierController.h"

using engine::GameObject;
using game::BarrierController;
using game::Modules;
using game::StatusGame;

namespace {

class BarrierControllerTest : public TrackFixture {
protected:
    // Only sets the barrier up. The caller fills in further fields and then calls CallStart, which
    // makes the decision.
    BarrierController* MakeBarrier(float z, float length = 2) {
        GameObject* o = scene.CreateGameObject("Barrier");
        o->transform().SetLocalPosition({0, 0, z});
        auto* b = o->AddComponent<BarrierController>();
        b->lengthBarrier = length;
        return b;
    }
};

TEST_F(BarrierControllerTest, ShowChanceDecidesBetweenBarrierAndItsStandIn) {
    struct Case {
        int percentShow;
        bool barrierShown;
    } cases[] = {{100, true}, {0, false}};
    for (const Case& c : cases) {
        BarrierController* b = MakeBarrier(60);
        GameObject* coins = scene.CreateGameObject("Coins");
        scene.CreateGameObject("Coin", coins)->SetActive(false);
        coins->SetActive(false);
        b->objectOther = coins;
        b->percentShow = c.percentShow;
        // Repeated because the choice is one of chance: at 0 or 100 percent a single wrong draw in
        // twenty fails the test. Both objects are reset first, so no result is left over from the
        // round before.
        for (int i = 0; i < 20; ++i) {
            b->gameObject().SetActive(true);
            coins->SetActive(false);
            b->CallStart();
            EXPECT_EQ(b->gameObject().activeSelf(), c.barrierShown);
            EXPECT_EQ(b->startNow, c.barrierShown);
            EXPECT_EQ(coins->activeSelf(), !c.barrierShown);
        }
        if (!c.barrierShown) {
            EXPECT_TRUE(coins->transform().children()[0]->gameObject().activeSelf());
        }
    }
}

// In the menu the limit is a near end of 30: z 31.5 gives 30.5 and is shown, while 31.0 gives
// exactly 30 and is hidden. In play the same rule does not apply, so z 20 is shown.
TEST_F(BarrierControllerTest, HiddenInTheTutorialAndRightInFrontOfAStandingHero) {
    struct Case {
        StatusGame status;
        const char* guide;
        float z;
        bool shown;
    } cases[] = {
        {StatusGame::play, "YES", 60, false},   {StatusGame::menu, "NO", 31.5f, true},
        {StatusGame::menu, "NO", 31.0f, false}, {StatusGame::start, "NO", 20, false},
        {StatusGame::play, "NO", 20, true},     {StatusGame::over, "NO", 60, false},
    };
    for (const Case& c : cases) {
        Modules::statusGame = c.status;
        Modules::gameGuide = c.guide;
        BarrierController* b = MakeBarrier(c.z, 2);  // near end z - 1
        b->CallStart();
        EXPECT_EQ(b->gameObject().activeSelf(), c.shown)
            << static_cast<int>(c.status) << " z=" << c.z;
    }
}

TEST_F(BarrierControllerTest, ApproachingTrainMovesWithinRangeAndHidesFarBehind) {
    BarrierController* b = MakeBarrier(102, 10);  // near end 97, inside rangeRunObj 100
    b->speedMove = -0.5f;
    b->CallStart();
    ASSERT_TRUE(b->startNow);
    Modules::speedGame = 1;
    Step();
    // At speedGame 1 one step adds the whole speedMove: 102 - 0.5 = 101.5.
    EXPECT_FLOAT_EQ(b->transform().localPosition().z, 101.5f);

    BarrierController* still = MakeBarrier(0, 10);
    still->CallStart();
    // Moved only after CallStart, so the hiding comes from the step and not from the first
    // decision.
    still->transform().SetLocalPosition({0, 0, -15});  // near end -20 = -length - rangeHireBack
    Step();
    EXPECT_FALSE(still->gameObject().activeSelf());
}

TEST_F(BarrierControllerTest, HornTestIsMadeOnceNearTheHero) {
    GameObject* hero = scene.CreateGameObject("Hero");
    Modules::mainCharacter = hero;
    BarrierController* b = MakeBarrier(69, 2);
    GameObject* lights = scene.CreateGameObject("Lights");
    b->listLights = lights;
    b->CallStart();
    EXPECT_FALSE(lights->activeSelf());
    Step();
    // statusPlay records that the horn test was made, not that it succeeded. It is also set for
    // the distant hero below, whose barrier keeps its lights off.
    EXPECT_TRUE(b->statusPlay);
    EXPECT_TRUE(lights->activeSelf());

    // A hero two lanes away hears nothing.
    hero->transform().SetPosition({10, 0, 0});
    BarrierController* other = MakeBarrier(69, 2);
    GameObject* otherLights = scene.CreateGameObject("Lights");
    other->listLights = otherLights;
    other->CallStart();
    Step();
    EXPECT_TRUE(other->statusPlay);
    EXPECT_FALSE(otherLights->activeSelf());
}

}  // namespace
