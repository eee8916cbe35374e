#include <cmath>

#include "HeroFixture.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace hero_test {
namespace {

TEST_F(HeroTest, StandsOnTheGroundRunningAfterRestart) {
    EXPECT_NEAR(Y(), 0, 0.05f);
    EXPECT_EQ(hero->aniNow(), game::TypeAniRun::runNormal);
    EXPECT_EQ(hero->statusHero, game::StatusHero::run);
    EXPECT_TRUE(hero->jumpDone());
}

struct EdgeCase {
    const char* guide;
    bool moves;
};

class LeftEdge : public HeroTest, public ::testing::WithParamInterface<EdgeCase> {};

// With the guide a left swipe in lane -1 is dropped; in normal play the hero steers into the
// side of the track, towards x = -2 lanes.
TEST_P(LeftEdge, LeftSwipeInLaneMinusOne) {
    hero->SetLaneFollowItem(-5);
    Modules::gameGuide = GetParam().guide;
    hero->MoveLeft(true);
    EXPECT_EQ(hero->bufferedMove(), 0);
    if (GetParam().moves) {
        EXPECT_EQ(hero->laneNew(), -2);
        Frames(3);
        EXPECT_LT(X(), -5.0f);
    } else {
        EXPECT_EQ(hero->laneNew(), -1);
        Frames(3);
        EXPECT_FLOAT_EQ(X(), -5.0f);
    }
}

INSTANTIATE_TEST_SUITE_P(Guide, LeftEdge,
                         ::testing::Values(EdgeCase{"YES", false}, EdgeCase{"NO", true}));

TEST_F(HeroTest, ALaneChangeEndsExactlyOnTheLane) {
    hero->MoveRight(true);
    Frames(60);
    EXPECT_EQ(hero->laneOld(), 1);
    EXPECT_FLOAT_EQ(X(), 5.0f);
    EXPECT_TRUE(hero->laneChangeDone());
}

TEST_F(HeroTest, BufferedLeftInLaneMinusOneStaysUntilReplaced) {
    hero->MoveLeft(true);
    hero->MoveLeft(true);  // during the change: buffered
    EXPECT_EQ(hero->bufferedMove(), 1);
    Frames(60);
    EXPECT_EQ(hero->laneOld(), -1);
    EXPECT_FLOAT_EQ(X(), -5.0f);
    EXPECT_EQ(hero->bufferedMove(), 1);  // never replayed from the outer lane
    hero->MoveRight(true);
    EXPECT_EQ(hero->bufferedMove(), 0);
    Frames(60);
    EXPECT_EQ(hero->laneOld(), 0);
}

class SecondSwipe : public HeroTest, public ::testing::WithParamInterface<bool> {};

// A swipe during a lane change is replayed when the change ends only if it may be buffered.
TEST_P(SecondSwipe, IsReplayedOnlyWhenBuffered) {
    hero->MoveLeft(true);
    Frames(2);
    hero->MoveRight(GetParam());
    Frames(90);
    EXPECT_EQ(hero->laneOld(), GetParam() ? 0 : -1);
}

INSTANTIATE_TEST_SUITE_P(CheckMoreMove, SecondSwipe, ::testing::Bool());

TEST_F(HeroTest, JumpRisesToJumpHeightThenLandsAndRunsAgain) {
    hero->MoveUp(true);
    EXPECT_EQ(hero->statusHero, game::StatusHero::jump);
    EXPECT_FLOAT_EQ(hero->maxJumpHeight(), Y() + hero->jumpNormalHeight);
    float top = 0;
    for (int i = 0; i < 180; ++i) {
        Frames(1);
        top = std::max(top, Y());
    }
    EXPECT_NEAR(top, hero->jumpNormalHeight, 0.05f);
    EXPECT_NEAR(Y(), 0, 0.05f);
    EXPECT_TRUE(hero->jumpDone());
    EXPECT_FALSE(hero->isFalling());
    EXPECT_EQ(hero->statusHero, game::StatusHero::run);
    EXPECT_EQ(hero->aniNow(), game::TypeAniRun::runNormal);
}

TEST_F(HeroTest, JumpDuringARiseIsBufferedAndReplayedAfterLanding) {
    hero->MoveUp(true);
    Frames(5);
    hero->MoveUp(true);
    EXPECT_EQ(hero->bufferedMove(), 3);
    // After the landing the buffered jump starts at once.
    bool secondRise = false;
    bool fell = false;
    for (int i = 0; i < 240 && !secondRise; ++i) {
        Frames(1);
        fell = fell || hero->isFalling();
        secondRise = fell && hero->isRising();
    }
    EXPECT_TRUE(secondRise);
    EXPECT_EQ(hero->bufferedMove(), 0);
}

TEST_F(HeroTest, JumpDuringARollEndsTheRollAndJumps) {
    const Vector3 rest = ColliderTransform().localScale();
    hero->MoveDown(true);
    EXPECT_TRUE(hero->isRolling());
    EXPECT_FLOAT_EQ(ColliderTransform().localScale().y, rest.y * 0.5f);
    Frames(3);
    hero->MoveUp(true);
    EXPECT_FALSE(hero->isRolling());
    EXPECT_FLOAT_EQ(ColliderTransform().localScale().y, rest.y);
    EXPECT_FLOAT_EQ(ColliderTransform().localPosition().y, 1.3f);
    EXPECT_TRUE(hero->isRising());
}

TEST_F(HeroTest, RollDuringARiseCancelsItAndSlamsTheHeroDown) {
    hero->MoveUp(true);
    Frames(10);
    ASSERT_GT(Y(), 1.0f);
    hero->MoveDown(true);
    EXPECT_FALSE(hero->isRising());
    EXPECT_TRUE(hero->jumpDone());
    EXPECT_TRUE(hero->isRolling());
    // Push of 20 x speedGame x numSpeedAct straight down.
    EXPECT_NEAR(Body().velocity().y, -20 * 0.78f * 2, 1e-3f);
    Frames(30);
    EXPECT_NEAR(Y(), 0, 0.05f);
}

TEST_F(HeroTest, RollEndsWithItsClipAndRestoresTheCollider) {
    hero->MoveDown(true);
    Frames(120);
    EXPECT_FALSE(hero->isRolling());
    EXPECT_FLOAT_EQ(ColliderTransform().localScale().y, 2.6f);
    EXPECT_EQ(hero->aniNow(), game::TypeAniRun::runNormal);
}

struct CeilingCase {
    bool ceiling;
    float expectedRise;
};

class Sneakers : public HeroTest, public ::testing::WithParamInterface<CeilingCase> {};

// Under a ceiling within jumpPowerHeight + 3.6 the sneaker jump stays plain, but it still hovers
// the extra 0.3 s at the apex.
TEST_P(Sneakers, JumpHeightAndApexHover) {
    if (GetParam().ceiling)
        Box("Roof", Vector3(0, 2.3f + 8.0f, 10), Vector3(20, 1, 40), "TKW-Terrain");
    Modules::usePower = true;
    const float start = Y();
    hero->MoveUp(true);
    EXPECT_FLOAT_EQ(hero->maxJumpHeight(), start + GetParam().expectedRise);
    // Fly to the apex, then count the hover frames before the fall starts.
    int guard = 0;
    while (Y() < hero->maxJumpHeight() - 1e-4f && guard++ < 300)
        Frames(1);
    int hover = 0;
    while (hero->isRising() && hover < 300) {
        Frames(1);
        ++hover;
    }
    EXPECT_NEAR(hover / 60.0f, 0.5f, 0.05f);
    Modules::usePower = false;
}

INSTANTIATE_TEST_SUITE_P(Ceiling, Sneakers,
                         ::testing::Values(CeilingCase{false, 7}, CeilingCase{true, 5}));

struct LaneFromX {
    float x;
    int lane;
};

class FollowItem : public HeroTest, public ::testing::WithParamInterface<LaneFromX> {};

TEST_P(FollowItem, NearestIntegerPicksTheLane) {
    hero->SetLaneFollowItem(GetParam().x);
    EXPECT_EQ(hero->laneOld(), GetParam().lane);
    EXPECT_EQ(hero->laneNew(), GetParam().lane);
    EXPECT_FLOAT_EQ(X(), GetParam().lane * 5.0f);
    EXPECT_FLOAT_EQ(hero->GetOldPoint().x, GetParam().lane * 5.0f);
}

// r = round(x), halves to even: lane -1 below -1, 1 above 1, else 0 (so 1.4 stays central).
INSTANTIATE_TEST_SUITE_P(Points, FollowItem,
                         ::testing::Values(LaneFromX{1.4f, 0}, LaneFromX{1.6f, 1},
                                           LaneFromX{1.5f, 1}, LaneFromX{-1.4f, 0},
                                           LaneFromX{-1.6f, -1}, LaneFromX{0.5f, 0},
                                           LaneFromX{-5.0f, -1}, LaneFromX{5.0f, 1}));

TEST_F(HeroTest, GroundNearSkipsBarriersAndFindsTheTerrainBelow) {
    Barrier("Crate", Vector3(0, 1, 10), Vector3(2, 2, 2));
    heroObject->transform().SetPosition(Vector3(0, 2.1f, 0));
    // The crate is not at z = 0, so the probe at the centre lane finds the ground slab.
    EXPECT_NEAR(hero->GetGroundNear(), 0, 1e-3f);
}

TEST_F(HeroTest, GroundNearReadsAPermanentBarrierTopAsGround) {
    Barrier("Platform", Vector3(0, 1, 0), Vector3(2, 2, 2), true);
    EXPECT_NEAR(hero->GetGroundNear(), 2, 1e-3f);
}

TEST_F(HeroTest, GroundNearWithNothingWalkableIsZero) {
    scene.Destroy(scene.Find("Ground"));
    // A tall stack of removable barriers: six casts pass through them without an answer.
    for (int i = 0; i < 8; ++i)
        Barrier("Stack" + std::to_string(i), Vector3(0, -2.0f - i * 1.0f, 0), Vector3(2, 0.5f, 2));
    Frames(1);
    EXPECT_EQ(hero->GetGroundNear(), 0);
}

TEST_F(HeroTest, MissingClipKeepsTheAnimationTypeButFallStillSetsTheStatus) {
    hero->aniFallNormal = nullptr;
    const game::TypeAniRun before = hero->aniNow();
    hero->SetAniFalling();
    EXPECT_EQ(hero->aniNow(), before);
    EXPECT_EQ(hero->statusHero, game::StatusHero::fall);
}

TEST_F(HeroTest, StepsOffALedgeAndFalls) {
    // A raised platform under the hero that ends just behind it; the lane beside is low ground.
    Box("Platform", Vector3(0, 1.5f, 0), Vector3(3, 1, 4), "TKW-Terrain");
    heroObject->transform().SetPosition(Vector3(0, 2.05f, 0));
    Frames(30);
    ASSERT_NEAR(Y(), 2.0f, 0.06f);
    hero->MoveRight(true);
    Frames(90);
    EXPECT_EQ(hero->laneOld(), 1);
    EXPECT_NEAR(Y(), 0, 0.06f);
    EXPECT_FALSE(hero->isFalling());
}

TEST_F(HeroTest, LeavingTheWorldEndsTheRun) {
    heroObject->transform().SetPosition(Vector3(11, 0, 0));
    Frames(1);
    EXPECT_EQ(Modules::statusGame, StatusGame::over);
}

TEST_F(HeroTest, GuideAdvancesOnlyFromItsOwnStep) {
    Modules::gameGuide = "YES";
    Modules::stepGuide = 0;
    hero->MoveUp(true);  // out of order: carried out, the guide stays
    EXPECT_EQ(Modules::stepGuide, 0);
    EXPECT_TRUE(hero->isRising());
    Frames(180);
    hero->MoveLeft(true);
    EXPECT_EQ(Modules::stepGuide, 1);
    Frames(60);
    hero->MoveRight(true);
    EXPECT_EQ(Modules::stepGuide, 2);
    Frames(60);
    hero->MoveUp(true);
    EXPECT_EQ(Modules::stepGuide, 3);
    Frames(180);
    hero->MoveDown(true);
    EXPECT_EQ(Modules::stepGuide, 4);
    Frames(120);
    hero->UseSkis();
    EXPECT_EQ(Modules::stepGuide, 5);
    EXPECT_EQ(Modules::gameGuide, "NO");
    EXPECT_TRUE(Modules::useSkis);
    EXPECT_EQ(Modules::totalSkis, 4);
    EXPECT_EQ(hero->runFamily(), game::TypeAniRun::runSkis);
    EXPECT_EQ(hero->aniNow(), game::TypeAniRun::callSkis);
}

// With a head start to spend, the board's step points at the head-start button: its picture,
// switched off by the reset, shows again.
TEST_F(HeroTest, TheGuidesBuyIconShowsAtTheBoardStep) {
    GameObject* guide = scene.CreateGameObject("PanelGameGuide");
    scene.CreateGameObject("TextGuide", guide)->AddComponent<engine::Text>();
    GameObject* icon = scene.CreateGameObject("IconItemBuy", guide);
    auto* picture = icon->AddComponent<engine::Image>();
    picture->SetEnabled(false);
    icon->SetActive(false);
    Modules::panelGameGuide = guide;
    Modules::gameGuide = "YES";
    Modules::stepGuide = 4;
    Modules::totalHeadStart = 1;
    hero->UseSkis();
    EXPECT_EQ(Modules::stepGuide, 5);
    EXPECT_TRUE(icon->activeSelf());
    EXPECT_TRUE(picture->enabled());
    Modules::totalHeadStart = 0;
    Modules::panelGameGuide.reset();
}

}  // namespace
}  // namespace hero_test
