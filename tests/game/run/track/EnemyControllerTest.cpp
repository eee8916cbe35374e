/*
 * Tests a chaser that records the hero and replays position and state ten steps late, moves
 * between a near and a far point, and plays a catch when the game ends. The hero's controller is
 * switched off, so each test sets the hero's position and state by hand and steps the scene.
 * Modules holds the game status and the wanted distance; the chaser compares that distance with
 * its own oldDistanceEnemy to start a move. Chasing tests call ReStart first, since it places the
 * chaser and starts the run clip.
 */
#include <gtest/gtest.h>

#include <memory>

#include "engine/anim/Animation.h"
#include "engine/anim/AnimationClip.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "game/run/hero/HeroController.h"
#include "game/run/track/EnemyController.h"
#include "game/state/Modules.h"

namespace {

using engine::Vector3;
using game::EnemyController;
using game::Modules;
using game::StatusGame;
using game::StatusHero;

constexpr double kStep = 0.02;  // one frame, one physics step

// Two equal keys give the clip a track and a length without moving the body.
engine::ClipRef Clip(const char* name, float seconds) {
    auto clip = std::make_shared<engine::AnimationClip>(name);
    clip->Position("Body").Key(0, Vector3(0)).Key(seconds, Vector3(0));
    clip->SetLength(seconds);
    return clip;
}

// A chaser with a one-part body and short clips, and a hero that only stands where it is put
// (its own controller switched off).
class ChaserTest : public ::testing::Test {
protected:
    void SetUp() override {
        scene.MakeCurrent();
        // These globals outlive a test, so every value the tests depend on is set here again.
        Modules::statusGame = StatusGame::play;
        Modules::distanceEnemy = 1;
        Modules::useBonus = false;
        Modules::speedGame = 1;
        Modules::moreSpeedAni = 0;
        Modules::maxSpeedAni = 1.75f;
        engine::GameObject* heroObject = scene.CreateGameObject("Hero");
        hero = heroObject->AddComponent<game::HeroController>();
        hero->SetEnabled(false);
        hero->statusHero = StatusHero::run;
        Modules::mainCharacter = heroObject;

        root = scene.CreateGameObject("Chaser");
        body = scene.CreateGameObject("Body", root);
        auto* animation = root->AddComponent<engine::Animation>();
        // Off, so that a clip found playing was started by the chaser.
        animation->playAutomatically = false;
        chaser = root->AddComponent<EnemyController>();
        chaser->aniEnemy = animation;
        chaser->aniRun = Clip("Run", 0.5f);
        chaser->aniJump = Clip("Jump", 0.3f);
        chaser->aniFall = Clip("Fall", 0.3f);
        chaser->aniStan = Clip("Stan", 1);
        chaser->aniAttack = Clip("Attack", 1);
        chaser->aniIdleStart = Clip("Idle", 2);
        chaser->pointX = 0;
        // Near and far are 20 units apart, which the frame counts of the move tests rely on.
        chaser->pointZNear = -5;
        chaser->pointZFar = -25;
        chaser->playAudio = false;
    }
    // Runs before the scene member is destroyed, so the global hero reference is dropped while its
    // object still exists.
    void TearDown() override {
        Modules::mainCharacter = nullptr;
        Modules::statusGame = StatusGame::menu;
        Modules::distanceEnemy = 1;
        Modules::useBonus = false;
    }
    void Steps(int n) {
        for (int i = 0; i < n; ++i)
            scene.Step(kStep);
    }
    Vector3 At() const { return root->transform().position(); }
    bool Playing(const char* clip) const { return chaser->aniEnemy->IsPlaying(clip); }

    engine::Scene scene;
    game::HeroController* hero = nullptr;
    engine::GameObject* root = nullptr;
    engine::GameObject* body = nullptr;
    EnemyController* chaser = nullptr;
};

TEST_F(ChaserTest, RestartPlacesItNearAndRunsWithTheRunSpeedRule) {
    Modules::moreSpeedAni = 0.5f;
    chaser->ReStart(false);
    EXPECT_EQ(At(), Vector3(0, 0, -5));
    // The offset from chaser to hero: the hero at the origin minus the chaser at z -5 gives z 5.
    EXPECT_EQ(chaser->detalPoint, Vector3(0, 0, 5));
    EXPECT_TRUE(body->activeSelf());
    EXPECT_TRUE(Playing("Run"));
    EXPECT_FLOAT_EQ(chaser->aniEnemy->GetState("Run")->speed, 0.75f + 0.5f);
    Modules::moreSpeedAni = 2;  // 2.75 is capped
    chaser->ReStart(false);
    EXPECT_FLOAT_EQ(chaser->aniEnemy->GetState("Run")->speed, 1.75f);
}

TEST_F(ChaserTest, HoldsForNineStepsThenReplaysTheHeroTenStepsLate) {
    chaser->ReStart(false);
    hero->transform().SetPosition(Vector3(5, 2, 0));  // the hero moved at once
    for (int step = 1; step <= 9; ++step) {
        Steps(1);
        EXPECT_FLOAT_EQ(At().x, 0) << "step " << step;
        EXPECT_FLOAT_EQ(At().y, 0) << "step " << step;
    }
    Steps(1);  // the tenth: the oldest record, taken at the first step, is replayed
    // Only the direction is checked, because the chaser eases towards the replayed point; it takes
    // the 60 further steps to come within 0.01 of it.
    EXPECT_GT(At().x, 0);
    EXPECT_GT(At().y, 0);
    EXPECT_FLOAT_EQ(At().z, -5);
    // The tenth step adds a record and takes the oldest out, so the queue stays at nine.
    EXPECT_EQ(chaser->stepHero.size(), 9u);
    Steps(60);
    EXPECT_NEAR(At().x, 5, 0.01f);
    EXPECT_NEAR(At().y, 2, 0.01f);
}

TEST_F(ChaserTest, StandsStillInTheMenuAndTheRunIn) {
    chaser->ReStart(false);
    hero->transform().SetPosition(Vector3(5, 0, 0));
    for (StatusGame status : {StatusGame::menu, StatusGame::start, StatusGame::pause}) {
        Modules::statusGame = status;
        Steps(20);
        // In these states nothing is recorded, so no stale positions wait to be replayed when play
        // begins.
        EXPECT_TRUE(chaser->stepHero.empty());
        EXPECT_FLOAT_EQ(At().x, 0);
    }
}

TEST_F(ChaserTest, CaughtStartsNoMove) {
    chaser->ReStart(false);
    Modules::distanceEnemy = 0;
    Steps(5);
    EXPECT_FALSE(chaser->mesMoveNearFar);
    // Distance 0 is not taken over as the old distance, which stays at 1, so no move is started.
    EXPECT_EQ(chaser->oldDistanceEnemy, 1);
    EXPECT_FLOAT_EQ(At().z, -5);
}

TEST_F(ChaserTest, FarMoveHidesTheBodyOnlyWhenItArrives) {
    chaser->ReStart(false);
    Modules::distanceEnemy = 2;
    Steps(1);
    EXPECT_TRUE(chaser->mesMoveNearFar);
    EXPECT_FLOAT_EQ(chaser->speedMove, 15);
    EXPECT_TRUE(body->activeSelf());
    // 20 units at 15 units a second: about 67 frames.
    Steps(60);
    // After 61 frames the chaser has covered about 18.3 of the 20 units, so the body must still be
    // visible.
    EXPECT_TRUE(body->activeSelf());
    EXPECT_LT(At().z, -5);
    Steps(10);
    EXPECT_FALSE(chaser->mesMoveNearFar);
    EXPECT_FLOAT_EQ(At().z, -25);
    EXPECT_FALSE(body->activeSelf());
}

TEST_F(ChaserTest, NearMoveShowsTheBodyAtTheStart) {
    Modules::distanceEnemy = 2;
    chaser->ReStart(false);
    // Makes the far distance the one last handled, so that the change to 1 below counts as a new
    // move.
    chaser->oldDistanceEnemy = 2;
    EXPECT_FALSE(body->activeSelf());
    Modules::distanceEnemy = 1;
    Steps(1);
    EXPECT_TRUE(chaser->mesMoveNearFar);
    EXPECT_TRUE(body->activeSelf());
    EXPECT_GT(At().z, -25);
    Steps(100);
    EXPECT_FLOAT_EQ(At().z, -5);
    EXPECT_TRUE(body->activeSelf());
}

TEST_F(ChaserTest, DuringTheBonusRoadANearChaserStaysHiddenUntilShown) {
    chaser->ReStart(false);
    chaser->HideMesh();
    Modules::useBonus = true;
    // While the bonus road is in use and the chaser is near, neither this call nor setting the
    // near point may show the body.
    chaser->ShowMesh();
    chaser->SetNearFarPoint(false);
    EXPECT_FALSE(body->activeSelf());
    Modules::useBonus = false;
    chaser->ShowMesh();  // the hero's bonus road ended with the chaser near
    EXPECT_TRUE(body->activeSelf());
}

TEST_F(ChaserTest, AMirroredJumpPlaysOnceAndAgainWhileTheStateIsStillJump) {
    chaser->ReStart(false);
    hero->statusHero = StatusHero::jump;
    // The hero's state travels through the same records as its position, so it too arrives ten
    // steps late.
    Steps(10);  // the tenth step replays the jump, the frame starts it
    EXPECT_EQ(chaser->mesRunAniNow, StatusHero::jump);
    ASSERT_TRUE(Playing("Jump"));
    // The clip has to end by itself for the replay below to be seen; a looping clip would hide it.
    EXPECT_EQ(chaser->aniEnemy->GetState("Jump")->wrapMode, engine::WrapMode::once);
    // At 0.75x the 0.3 s clip ends after 0.4 s; the state is still jump, so it starts again.
    int frames = 0;
    while (Playing("Jump") && frames < 60) {
        Steps(1);
        ++frames;
    }
    EXPECT_GE(frames, 19);  // played once through, 0.4 s
    EXPECT_LE(frames, 21);
    Steps(1);
    EXPECT_TRUE(Playing("Jump"));
    hero->statusHero = StatusHero::run;
    // Ten steps of delay and two to spare for the change of clip.
    Steps(12);
    EXPECT_TRUE(Playing("Run"));
}

TEST_F(ChaserTest, AFallIsNotRestartedWhenItEnds) {
    chaser->ReStart(false);
    hero->statusHero = StatusHero::fall;
    Steps(10);
    ASSERT_TRUE(Playing("Fall"));
    // 0.8 s is well past the end of the 0.3 s clip. The state is still fall, yet unlike a jump it
    // must not start again.
    Steps(40);
    EXPECT_FALSE(chaser->aniEnemy->IsPlaying());
}

TEST_F(ChaserTest, AtTheEndItCatchesOnceKeepsTheHerosLastXAndCatchesAgainAfterARevive) {
    chaser->ReStart(false);
    Steps(10);
    hero->statusHero = StatusHero::fallC;
    hero->transform().SetPosition(Vector3(3, 0, 0));  // thrown aside; its last lane point is 0
    Modules::statusGame = StatusGame::over;
    Steps(1);
    EXPECT_TRUE(Playing("Attack"));
    EXPECT_TRUE(chaser->overGame);
    // Stopped by hand so that a second start of the catch would show up as a playing clip.
    chaser->aniEnemy->Stop();
    Steps(30);
    EXPECT_FALSE(chaser->aniEnemy->IsPlaying()) << "the catch started twice";
    EXPECT_NEAR(At().x, hero->GetOldPoint().x, 1e-4f);

    Modules::statusGame = StatusGame::play;
    // ReStart has to arm the catch again, or the second game over would play nothing. The hero's
    // state picks the clip: fallC gave Attack above, fallA gives Stan here.
    chaser->ReStart(false);
    hero->statusHero = StatusHero::fallA;
    Modules::statusGame = StatusGame::over;
    Steps(1);
    EXPECT_TRUE(Playing("Stan"));
}

TEST_F(ChaserTest, MenuPoseReturnsItsLengthAtThatSpeed) {
    // The 2 s clip at double speed lasts 1 s. A null clip is accepted and gives a length of 0.
    EXPECT_FLOAT_EQ(chaser->CallAniMenu(chaser->aniIdleStart, 2), 1);
    EXPECT_TRUE(Playing("Idle"));
    EXPECT_FLOAT_EQ(chaser->CallAniMenu(nullptr, 1), 0);
}

}  // namespace
