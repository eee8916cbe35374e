/*
 * Checks what stumbles, crashes, bounces and wall rides leave behind in the static Modules state
 * and in the hero. Most contacts are made by hand: a helper places a box and passes a filled
 * Collision to OnCollisionEnter, while the fence tests let scene stepping find the contact. The
 * chase is counted in Modules::distanceEnemy: a stumble takes one step off, and reaching 0 is a
 * catch that ends the run. A worn board pays for such a hit instead, so its fixture extends the
 * crash fixture and reuses the same helpers.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "engine/particles/ParticleSystem.h"
#include "engine/physics/Collision.h"
#include "engine/physics/ContactPoint.h"
#include "game/run/hero/HeroFixture.h"
#include "game/Game.h"
#include "game/run/hero/ItemInformation.h"
#include "game/run/track/BarrierController.h"

namespace hero_test {
namespace {

using game::BarrierInformation;
using game::StatusHero;
using game::TypeAniRun;
using game::TypeBarrier;
using game::TypeFalling;
using game::TypeItems;

/// The hero of HeroTest with a save-me dialog and a crack panel to open, and the chase reset.
class CrashTest : public HeroTest {
protected:
    // Static Modules fields outlive a test, so they are set anew here. At distance 1 the next
    // stumble is a catch; tests that need to survive one raise it to 2 first. Both panels start
    // hidden, so an active one was opened by the hero.
    CrashTest() {
        Modules::distanceEnemy = 1;
        Modules::startViewOnline = false;
        saveMe = scene.CreateGameObject("MessageSaveMe");
        saveMe->SetActive(false);
        Modules::mesSaveMeBox = saveMe;
        crack = scene.CreateGameObject("PanelCrackGlass");
        crack->SetActive(false);
        Modules::panelCrackGlass = crack;
    }
    // This body runs before the base class destroys the scene, so the handles are cleared while
    // their objects still exist.
    ~CrashTest() override {
        Modules::mesSaveMeBox.reset();
        Modules::panelCrackGlass.reset();
        Modules::statusGame = StatusGame::menu;
        Modules::useSkis = false;
    }

    /// A contact of the hero's body with `object` at a point given in the body collider's frame.
    void Touch(GameObject* object, const Vector3& local) {
        // Only the object and one point are filled in. The hero works out the side from that
        // point: z 0.3 counts as the front, x 0.3 as the right and x -0.3 as the left, unless the
        // barrier's record names a side.
        Collision c;
        c.gameObject = object;
        ContactPoint p;
        p.point = ColliderTransform().TransformPoint(local);
        c.contacts.push_back(p);
        hero->OnCollisionEnter(c);
    }

    /// A barrier straight ahead in the hero's lane, hit face on.
    GameObject* HitHeadOn(TypeFalling fall = TypeFalling::front) {
        // The box spans z 2.5 to 3.5, and the contact is reported without waiting for the hero to
        // get there. The fall type must be set before Touch, which handles the crash at once.
        GameObject* wall = Barrier("Wall", Vector3(0, 1, 3), Vector3(4, 2, 1));
        wall->GetComponent<BarrierInformation>()->typeFalling = fall;
        Touch(wall, Vector3(0, 0, 0.3f));
        return wall;
    }

    /// A lane change to the right cut short by a side hit: the hero bounces back to lane 0.
    void BounceOffTheRight(float y = 1) {
        // Three frames put the lane change under way, so there is a move to cut short. The box's
        // near face is at x 5.5, so the hit comes from Touch and not from the physics.
        hero->MoveRight(false);
        Frames(3);
        GameObject* side = Barrier("Side", Vector3(6, y, 0), Vector3(1, 2, 6));
        Touch(side, Vector3(0.3f, 0, 0));
    }

    /// A cone ahead: a stumble.
    void Stumble() {
        // The cone is made once and reused by later stumbles. Its slowSpeed type makes a front
        // contact a stumble; the same touch on the wall of HitHeadOn ends the run.
        if (!cone) {
            cone = Barrier("Cone", Vector3(0, 0.5f, 3), Vector3(1, 1, 1));
            cone->GetComponent<BarrierInformation>()->typeBarrier = TypeBarrier::slowSpeed;
        }
        Touch(cone, Vector3(0, 0, 0.3f));
    }

    GameObject* saveMe = nullptr;
    GameObject* crack = nullptr;
    GameObject* cone = nullptr;
};

TEST_F(CrashTest, AStumbleAtDistanceOneIsCaught) {
    Stumble();
    EXPECT_EQ(Modules::statusGame, StatusGame::over);
    EXPECT_EQ(hero->statusHero, StatusHero::fallC);
    EXPECT_EQ(hero->aniNow(), TypeAniRun::dieCatch);
    EXPECT_EQ(Modules::distanceEnemy, 0);
}

TEST_F(CrashTest, AtDistanceTwoOneStumbleIsSurvivedAndASecondWithinFiveSecondsIsCaught) {
    Modules::distanceEnemy = 2;
    Stumble();
    ASSERT_EQ(Modules::statusGame, StatusGame::play);
    EXPECT_EQ(Modules::distanceEnemy, 1);
    EXPECT_FLOAT_EQ(Modules::speedAddMoreUse, Modules::speedSlowCollider);
    EXPECT_TRUE(hero->backDone()) << "a cone stumbles the hero but does not bounce it";
    // 240 frames of 1/60 s are 4 s, before the chaser falls back a step. The distance is still 1,
    // so the second stumble brings it to 0.
    Frames(4 * 60);
    Stumble();
    EXPECT_EQ(Modules::statusGame, StatusGame::over);
    EXPECT_EQ(hero->statusHero, StatusHero::fallC);
}

TEST_F(CrashTest, AStumbleWithNoMoveUnderWayHoldsTheWorldOnlyForAMoment) {
    // Nothing the hero is doing would end the slow-down: left alone it would stop the run for good.
    Modules::distanceEnemy = 2;
    ASSERT_FALSE(hero->moveUnderWay());
    Stumble();
    ASSERT_FLOAT_EQ(Modules::speedAddMoreUse, Modules::speedSlowCollider);
    // The hold is turned into frames and checked 3 frames before its end and 3 frames after it.
    // The margin absorbs the rounding of the cast and the frame in which the timer fires.
    const int still = static_cast<int>(hero->timeStumbleStill * 60);
    Frames(still - 3);
    EXPECT_FLOAT_EQ(Modules::speedAddMoreUse, Modules::speedSlowCollider);
    Frames(6);
    EXPECT_FLOAT_EQ(Modules::speedAddMoreUse, 1);
    EXPECT_EQ(Modules::statusGame, StatusGame::play);
}

TEST_F(CrashTest, AStumbleDuringALaneChangeHoldsTheWorldUntilTheLaneChangeEnds) {
    Modules::distanceEnemy = 2;
    hero->MoveRight(false);
    Frames(2);
    ASSERT_TRUE(hero->moveUnderWay());
    Stumble();
    EXPECT_FALSE(hero->IsInvoking("RemoveSpeedSlow")) << "the lane change's end lifts it";
    // The limit of 120 frames, or 2 s, makes a lane change that does not end fail the assertion
    // below instead of hanging the test. The speed is read before the step, so the step that
    // completes the change need not be slow.
    int frames = 0;
    while (!hero->laneChangeDone() && frames < 120) {
        EXPECT_FLOAT_EQ(Modules::speedAddMoreUse, Modules::speedSlowCollider) << frames;
        Frames(1);
        ++frames;
    }
    ASSERT_TRUE(hero->laneChangeDone());
    EXPECT_FLOAT_EQ(Modules::speedAddMoreUse, 1);
}

TEST_F(CrashTest, TheChaserFallsBackAfterAStumbleSoTheNextOneIsSurvived) {
    Modules::distanceEnemy = 2;
    Stumble();
    Frames(6 * 60);
    EXPECT_EQ(Modules::distanceEnemy, 2);
    Stumble();
    EXPECT_EQ(Modules::statusGame, StatusGame::play);
}

// The stumble leaves a step back pending, and the crash must cancel it: 6 s later the distance is
// still 1, where a step that went through would have made it 2. Unlike a catch, a head-on crash
// does not set the distance to 0.
TEST_F(CrashTest, ACrashDropsThePendingStepsBack) {
    Modules::distanceEnemy = 2;
    Stumble();
    ASSERT_EQ(Modules::distanceEnemy, 1);
    HitHeadOn();
    ASSERT_EQ(Modules::statusGame, StatusGame::over);
    Frames(6 * 60);
    EXPECT_EQ(Modules::distanceEnemy, 1);
    EXPECT_FALSE(hero->IsInvoking("UpdateFarEnemy"));
}

// At distance 1 a stumble outside the guide would be a catch. The setting is not put back here
// because the HeroTest constructor writes "NO" before the next test.
TEST_F(CrashTest, TheGuideIgnoresStumbles) {
    Modules::gameGuide = "YES";
    Stumble();
    EXPECT_EQ(Modules::statusGame, StatusGame::play);
    EXPECT_EQ(Modules::distanceEnemy, 1);
}

struct Kind {
    TypeFalling fall;
    TypeAniRun clip;
    StatusHero status;
    float delay;
};

class CrashKinds : public CrashTest, public ::testing::WithParamInterface<Kind> {};

// Calls ColliderWithBarrier directly, so only the kind of fall differs between cases. Starting at
// distance 2 shows which kinds touch the chase: fallC sets it to 0, the others leave it alone.
TEST_P(CrashKinds, ClipStatusAndTheDelayOfTheOffer) {
    const Kind& k = GetParam();
    Modules::distanceEnemy = 2;
    hero->ColliderWithBarrier(k.fall);
    EXPECT_EQ(Modules::statusGame, StatusGame::over);
    EXPECT_EQ(hero->aniNow(), k.clip);
    EXPECT_EQ(hero->statusHero, k.status);
    EXPECT_EQ(Modules::distanceEnemy, k.status == StatusHero::fallC ? 0 : 2);
    // The dialog is looked for 6 frames either side of its delay. For 1 s that means still closed
    // at frame 54 and open at frame 66; for 3 s, frames 174 and 186.
    Frames(static_cast<int>(k.delay * 60) - 6);
    EXPECT_FALSE(saveMe->activeSelf()) << "offered early";
    Frames(12);
    EXPECT_TRUE(saveMe->activeSelf()) << "not offered after " << k.delay << " s";
}

INSTANTIATE_TEST_SUITE_P(
    Kinds, CrashKinds,
    ::testing::Values(Kind{TypeFalling::front, TypeAniRun::dieFront, StatusHero::fallA, 1},
                      Kind{TypeFalling::back, TypeAniRun::dieBack, StatusHero::fallA, 1},
                      Kind{TypeFalling::backScene, TypeAniRun::dieBackScene, StatusHero::fallB, 2},
                      Kind{TypeFalling::policeCatch, TypeAniRun::dieCatch, StatusHero::fallC, 3}));

// A front fall makes its offer after 1 s. The status changes before that, and 90 frames, or 1.5 s,
// reach past the moment when the dialog would have opened.
TEST_F(CrashTest, NoOfferOnceTheRunIsNoLongerOver) {
    hero->ColliderWithBarrier(TypeFalling::front);
    Modules::statusGame = StatusGame::menu;  // left for the menu meanwhile
    Frames(90);
    EXPECT_FALSE(saveMe->activeSelf());
}

TEST_F(CrashTest, NoOfferInAnOnlineRace) {
    Modules::startViewOnline = true;
    hero->ColliderWithBarrier(TypeFalling::front);
    Frames(90);
    EXPECT_FALSE(saveMe->activeSelf());
}

// Same box size and touch as in HitHeadOn, but without a BarrierInformation component: the record
// is what makes a front contact a crash.
TEST_F(CrashTest, AHeadOnHitWithoutARecordDoesNothing) {
    GameObject* plain = Box("Plain", Vector3(0, 1, 3), Vector3(4, 2, 1), "TKW-Terrain");
    Touch(plain, Vector3(0, 0, 0.3f));
    EXPECT_EQ(Modules::statusGame, StatusGame::play);
}

// The flag alone stands for the flight. At distance 1 either contact would otherwise end the run,
// so the unchanged status and distance show that both were dropped.
TEST_F(CrashTest, FlightsIgnoreEveryContact) {
    Modules::useRocket = true;
    HitHeadOn();
    Stumble();
    EXPECT_EQ(Modules::statusGame, StatusGame::play);
    EXPECT_EQ(Modules::distanceEnemy, 1);
    Modules::useRocket = false;
}

TEST_F(CrashTest, ASideHitStumblesAndBouncesBackToTheLaneLeft) {
    Modules::distanceEnemy = 2;
    BounceOffTheRight();
    EXPECT_EQ(hero->lastContact(), game::TypeCollider::right);
    EXPECT_EQ(Modules::statusGame, StatusGame::play);
    EXPECT_EQ(Modules::distanceEnemy, 1);
    EXPECT_TRUE(hero->backRunning());
    Frames(60);
    EXPECT_TRUE(hero->backDone());
    EXPECT_NEAR(X(), 0, 1e-4f);
    EXPECT_EQ(hero->laneOld(), 0);
}

// By its point this is the same front hit as in HitHeadOn, which ends the run. isWallLeft
// overrides the point, so the hit counts as one from the left.
TEST_F(CrashTest, AWallOnTheLeftHitFromTheFrontBounces) {
    Modules::distanceEnemy = 2;
    GameObject* wall = Barrier("Wall", Vector3(0, 1, 3), Vector3(4, 2, 1));
    wall->GetComponent<BarrierInformation>()->isWallLeft = true;
    Touch(wall, Vector3(0, 0, 0.3f));
    EXPECT_EQ(hero->lastContact(), game::TypeCollider::left);
    EXPECT_EQ(Modules::statusGame, StatusGame::play);
    EXPECT_EQ(Modules::distanceEnemy, 1);
}

// A second side hit while the bounce is running is a crash and not one more stumble, which is why
// the status is fallB and not the fallC of a catch.
TEST_F(CrashTest, ASideHitDuringABounceIsThrownOutAndCracksTheScreenAfterItsClip) {
    Modules::distanceEnemy = 2;
    BounceOffTheRight();
    ASSERT_TRUE(hero->backRunning());
    GameObject* other = Barrier("Other", Vector3(-4, 1, 0), Vector3(1, 2, 6));
    Touch(other, Vector3(-0.3f, 0, 0));
    EXPECT_EQ(Modules::statusGame, StatusGame::over);
    EXPECT_EQ(hero->statusHero, StatusHero::fallB);
    EXPECT_FALSE(crack->activeSelf()) << "cracked before the clip ended";
    Frames(4 * 60);
    EXPECT_TRUE(crack->activeSelf());
}

TEST_F(CrashTest, TheWallBouncedOffIsNotOneTheHeroIsThrownInto) {
    // Slow frames carry the body's centre past the wall's face before the contact is seen.
    Modules::distanceEnemy = 2;
    // No Touch here: stepping the scene must report the fence. Centred at x 3.4 and 1 wide, it has
    // its near face at 2.9, the value `furthest` has to exceed.
    GameObject* wall = Barrier("Fence", Vector3(3.4f, 1, 0), Vector3(1, 2, 40), true);
    wall->GetComponent<BarrierInformation>()->isWallRight = true;
    hero->MoveRight(false);
    float furthest = 0;
    for (int i = 0; i < 45; ++i) {
        Frames(1, 1.0 / 30);
        furthest = std::max(furthest, X());
    }
    ASSERT_EQ(hero->lastContact(), game::TypeCollider::right);
    ASSERT_GT(furthest, 2.9f) << "the case needs the body's centre in the wall";
    EXPECT_EQ(Modules::statusGame, StatusGame::play);
    EXPECT_TRUE(hero->backDone());
    EXPECT_NEAR(X(), 0, 1e-4f);
    EXPECT_EQ(Modules::distanceEnemy, 1) << "a stumble, no more";
}

TEST_F(CrashTest, ThrownIntoABarrierWhileBouncingBackIsACrash) {
    Modules::distanceEnemy = 2;
    // What the hero bounces back into: a barrier across the lane it came from.
    Barrier("Behind", Vector3(0, 1, 0), Vector3(1.2f, 3, 2));
    // Touch supplies only the hit on the right. Running into `Behind`, which covers x -0.6 to 0.6
    // around lane 0, has to come out of the 60 frames that follow.
    BounceOffTheRight();
    Frames(60);
    EXPECT_EQ(Modules::statusGame, StatusGame::over);
    EXPECT_EQ(hero->statusHero, StatusHero::fallB);
}

// The hoverboard takes the hit instead; what stood around goes, gates and tunnel ends stay.
class BoardTest : public CrashTest {
protected:
    BoardTest() {
        game::InstallModulesHooks();
        hero->UseSkis();
        Frames(3);
        barrierParent = scene.CreateGameObject("Barrier");
        barrierParent->AddComponent<game::BarrierController>();
        near = Barrier("Near", Vector3(0, 1, 8), Vector3(2, 2, 1));
        near->transform().SetParent(&barrierParent->transform());
        near->GetComponent<BarrierInformation>()->parentBarrier = barrierParent;
        coin = Item("Coin", TypeItems::coin);
        gate = Item("Gate", TypeItems::nextGate);
        tunnel = Item("Tunnel", TypeItems::startTunner);
    }

    ~BoardTest() override { Modules::hooks = {}; }

    /// A barrier of its own barrier object, which a clearing may hide.
    GameObject* Removable(const char* name, const Vector3& at, const Vector3& size) {
        GameObject* parent = scene.CreateGameObject(std::string(name) + "Barrier");
        parent->AddComponent<game::BarrierController>();
        GameObject* o = Barrier(name, at, size);
        o->transform().SetParent(&parent->transform());
        o->GetComponent<BarrierInformation>()->parentBarrier = parent;
        return o;
    }

    // The items share one place, size and layer, so a clearing that hides the coin but keeps the
    // gate and the tunnel start must choose by kind and not by distance.
    GameObject* Item(const char* name, TypeItems kind) {
        GameObject* o = Box(name, Vector3(0, 1, 10), Vector3(1, 1, 1), "Default");
        o->AddComponent<game::ItemInformation>()->typeItem = kind;
        return o;
    }

    // The full result of a hit paid for with the board. The chase must stand at 2 afterwards,
    // although CrashTest starts it at 1, so the hero also gains room for one more stumble.
    void ExpectBoardTookIt() {
        EXPECT_EQ(Modules::statusGame, StatusGame::play);
        EXPECT_FALSE(Modules::useSkis);
        EXPECT_EQ(Modules::distanceEnemy, 2);
        EXPECT_EQ(hero->statusHero, StatusHero::run);
        EXPECT_FALSE(barrierParent->activeSelf());
        EXPECT_FALSE(coin->activeSelf());
        EXPECT_TRUE(gate->activeSelf());
        EXPECT_TRUE(tunnel->activeSelf());
    }

    GameObject* barrierParent = nullptr;
    GameObject* near = nullptr;
    GameObject* coin = nullptr;
    GameObject* gate = nullptr;
    GameObject* tunnel = nullptr;
};

TEST_F(BoardTest, AHeadOnHitCostsTheBoard) {
    ASSERT_TRUE(Modules::useSkis);
    HitHeadOn();
    ExpectBoardTookIt();
}

// Without a board the first stumble would be a catch. Here it costs the board and leaves the
// distance at 2, so the second stumble, with no board left, only brings it down to 1.
TEST_F(BoardTest, TheCatchCostsTheBoard) {
    ASSERT_TRUE(Modules::useSkis);
    Stumble();
    EXPECT_EQ(Modules::statusGame, StatusGame::play);
    EXPECT_FALSE(Modules::useSkis);
    EXPECT_EQ(Modules::distanceEnemy, 2);
    Stumble();
    EXPECT_EQ(Modules::statusGame, StatusGame::play) << "the second stumble is survived";
}

TEST_F(BoardTest, ABounceIntoABarrierCostsTheBoard) {
    Modules::distanceEnemy = 2;
    Removable("Behind", Vector3(0, 1, 0), Vector3(1.2f, 3, 2));
    BounceOffTheRight();
    Frames(60);
    ExpectBoardTookIt();
}

TEST_F(BoardTest, TheEndOfAWallRideDoesNotCostTheBoardOnItsWall) {
    Modules::distanceEnemy = 2;
    // Slow frames carry the body's centre past the wall's face before the contact is seen.
    GameObject* wall = Barrier("Fence", Vector3(-3.4f, 1, 0), Vector3(1, 2, 40), true);
    wall->GetComponent<BarrierInformation>()->supportSkis = true;
    wall->GetComponent<BarrierInformation>()->isWallLeft = true;
    hero->MoveLeft(false);
    // Latched, because wallRide is back at 0 once the 90 steps, or 3 s, are over. Without it, a
    // hero that did not reach the wall would pass the later checks too.
    bool rode = false;
    for (int i = 0; i < 3 * 30; ++i) {  // into the wall, up it, back to the lane, down again
        Frames(1, 1.0 / 30);
        rode = rode || hero->wallRide() == 1;
    }
    ASSERT_TRUE(rode);
    EXPECT_EQ(hero->wallRide(), 0);
    EXPECT_TRUE(Modules::useSkis) << "the ride's own wall took the board";
    EXPECT_EQ(Modules::statusGame, StatusGame::play);
}

TEST_F(BoardTest, ASideHitOnAWallThatCarriesTheBoardIsAWallRide) {
    Modules::distanceEnemy = 2;
    GameObject* wall = Barrier("Wall", Vector3(-3, 1, 0), Vector3(1, 2, 6));
    // supportSkis turns the side hit into a ride. isWallLeft is not set on this wall, so the side
    // comes from the touch at x -0.3.
    wall->GetComponent<BarrierInformation>()->supportSkis = true;
    hero->MoveLeft(false);
    Frames(2);
    Touch(wall, Vector3(-0.3f, 0, 0));
    EXPECT_EQ(hero->wallRide(), 1);
    EXPECT_EQ(hero->aniNow(), TypeAniRun::wallLeftSkis);
    EXPECT_EQ(Modules::distanceEnemy, 2) << "a wall ride is no stumble";
    EXPECT_TRUE(Modules::useSkis);
    // The board sparks at its edge on the wall's side only.
    const auto sparks = [&](const char* edge) {
        GameObject* o = Modules::GetChildObject(heroObject, edge);
        return o ? o->GetComponent<engine::ParticleSystem>() : nullptr;
    };
    ASSERT_TRUE(sparks("SparkLeft") && sparks("SparkRight"));
    EXPECT_TRUE(sparks("SparkLeft")->IsPlaying());
    EXPECT_FALSE(sparks("SparkRight")->IsPlaying());
    Frames(10);
    EXPECT_GT(sparks("SparkLeft")->particleCount(), 0);
    EXPECT_EQ(sparks("SparkRight")->particleCount(), 0);
}

}  // namespace
}  // namespace hero_test

namespace hero_test {
namespace {

// Standing on a train's roof puts the feet on its box's top face, not inside the train.
TEST_F(CrashTest, AStumbleOnATrainRoofIsNotInsideThatTrain) {
    // The train's box spans y 0 to 4, so its top face is at 4 and the hero is dropped from just
    // 0.05 above it.
    Modules::distanceEnemy = 2;
    Barrier("Train", Vector3(0, 2, 10), Vector3(3, 4, 40));
    heroObject->transform().SetPosition(Vector3(0, 4.05f, 0));
    Frames(30);
    ASSERT_NEAR(Y(), 4, 0.1f) << "the hero does not stand on the roof";
    ASSERT_EQ(Modules::statusGame, StatusGame::play);
    // Raised to y 5, the side box spans 4 to 6, next to a hero on the roof. While the bounce runs,
    // the train under the feet must not count as a barrier the hero is thrown into.
    BounceOffTheRight(5);
    ASSERT_TRUE(hero->backRunning());
    Frames(60);
    EXPECT_EQ(Modules::statusGame, StatusGame::play);
    EXPECT_TRUE(hero->backDone());
}

}  // namespace
}  // namespace hero_test

namespace hero_test {
namespace {

TEST_F(CrashTest, ReviveTakesOffTheWornItemsAndTheMultiplier) {
    hero->UseSkis();
    Frames(2);
    ASSERT_TRUE(Modules::GetChildObject(heroObject, "Skis")) << "no board model to take off";
    Modules::useXPoint = true;
    Modules::xPointPlayer = 3;
    Modules::numberXpoint = 2;
    hero->ResetItemUse();
    Frames(1);
    EXPECT_FALSE(Modules::GetChildObject(heroObject, "Skis"));
    EXPECT_EQ(Modules::xPointPlayer, 1);
    // Neither CrashTest nor HeroTest resets these three, so they are put back by hand for the
    // tests that follow.
    Modules::useXPoint = false;
    Modules::xPointPlayer = 1;
    Modules::numberXpoint = 1;
}

}  // namespace
}  // namespace hero_test

namespace hero_test {
namespace {

// A fast landing sinks the body into the ground before the contact is reported: the reported
// point on the ground's surface then sits above the feet.
TEST_F(CrashTest, ALandingSunkIntoTheGroundIsStillALanding) {
    Modules::distanceEnemy = 2;
    GameObject* ground = scene.Find("Ground");
    ASSERT_TRUE(ground);
    const float sunk = 0.3f;
    Collision c;
    c.gameObject = ground;
    ContactPoint p;
    // This corner lies on the left, bottom and front faces of the collider and is then lifted by
    // 0.3, so its position alone could suggest a front or side hit. The upward normal and the
    // separation of -0.3, the depth sunk, describe a landing. Touch fills in neither, so the
    // contact is built here.
    p.point = ColliderTransform().TransformPoint(Vector3(-0.5f, -0.5f, 0.5f)) + Vector3(0, sunk, 0);
    p.normal = Vector3(0, 1, 0);
    p.separation = -sunk;
    c.contacts.push_back(p);
    hero->OnCollisionEnter(c);
    EXPECT_EQ(hero->lastContact(), game::TypeCollider::bottom);
    EXPECT_EQ(Modules::distanceEnemy, 2) << "the landing was taken for a stumble";
    EXPECT_TRUE(hero->backDone());
}

}  // namespace
}  // namespace hero_test
