/*
 * Checks how the controller lays pooled segments end to end, moves them, retires them behind the
 * hero and places new ones, along with the speed ramp, score, rival panel, resume point and bonus
 * road. Tests set the resume fields in Modules first, because ResetTerrain reads them to choose
 * the scene, the first code and the saved alternatives. Many then overwrite runCodeTerrain, the
 * index of the next code, to force one particular placement through AddNewTerrain. The placed
 * segments are read back from listShowTerrain, front first.
 */
#include "TrackFixture.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

using game::Modules;
using game::TerrainController;

namespace {

// Supplies a pool of three scenes and a controller that places three segments on a normal reset.
// Scene 2, seven equal segments, is in neither of the controller's default scene lists, so tests
// that need it add it as a normal or a bonus scene.
class TerrainControllerTest : public TrackFixture {
protected:
    // Scene 0: four codes of different lengths, A01 with an alternative B01; scene 1: two codes.
    void SetUp() override {
        TrackFixture::SetUp();
        // The pool comes before the controller and is published in Modules. A01 has a percentage
        // of 0, so these tests see its alternative B01 only when a saved code asks for it.
        BuildPool({Segment("A00", 20), Segment("A01", 30, {"B01"}, 0), Segment("A02", 40),
                   Segment("A03", 10), Segment("B01", 30), Segment("C00", 25)},
                  {{"A00", "A01", "A02", "A03", "B01", "A00"},
                   {"C00", "C00"},
                   {"C00", "C00", "C00", "C00", "C00", "C00", "C00"}});
        controller = MakeController();
        controller->maxShowTerrainFront = 3;
        controller->originMaxShowFront = 3;
    }

    TerrainController* controller = nullptr;
};

// Neighbouring centres lie half of each length apart. With lengths 20, 30 and 40 from 7.5, the
// second is at 7.5 + 10 + 15 = 32.5 and the third at 32.5 + 15 + 20 = 67.5.
TEST_F(TerrainControllerTest, FirstSegmentCentredAtResumePointAndTheNextTouchIt) {
    Modules::pointRunTerrain = 7.5f;
    controller->ResetTerrain();
    ASSERT_EQ(Placed(*controller), (std::vector<std::string>{"A00", "A01", "A02"}));
    const auto& l = controller->listShowTerrain;
    EXPECT_FLOAT_EQ(Z(l[0]), 7.5f);
    EXPECT_FLOAT_EQ(Z(l[1]), 7.5f + 10 + 15);
    EXPECT_FLOAT_EQ(Z(l[2]), 7.5f + 10 + 30 + 20);
    for (const auto& segment : l) {
        EXPECT_TRUE(segment->activeSelf());
        EXPECT_EQ(segment->transform().localPosition().x, 0);
    }
}

TEST_F(TerrainControllerTest, SequenceWrapsToItsFirstCodeAndStopsDuringTheBonusRoad) {
    Modules::indexRunTerrain = 4;
    controller->ResetTerrain();
    // Codes 4 and 5, then code 0 again (the instance of position 0 was free).
    EXPECT_EQ(Placed(*controller), (std::vector<std::string>{"B01", "A00", "A00"}));
    EXPECT_EQ(controller->runCodeTerrain, 1);

    // Index 6 is one past the last of the six codes. Without the bonus flag the sequence would
    // start again at 0; with it, nothing is placed.
    controller->runCodeTerrain = 6;
    Modules::useBonus = true;
    const std::size_t before = controller->listShowTerrain.size();
    controller->AddNewTerrain(true);
    EXPECT_EQ(controller->listShowTerrain.size(), before);
}

TEST_F(TerrainControllerTest, ResumeListDropsItsFirstCodeAndReplaysAlternatives) {
    // A00 has no alternatives: its saved code is dropped and A00 placed.
    Modules::listCodeTerrain = "A00;B01;A02";
    controller->ResetTerrain();
    EXPECT_EQ(Placed(*controller), (std::vector<std::string>{"A00", "B01", "A02"}));
    EXPECT_EQ(controller->listCodeTerrain, "");

    // A code that is no alternative of the scheduled segment falls back to it.
    Modules::listCodeTerrain = "A00;Z99";
    controller->ResetTerrain();
    EXPECT_EQ(Placed(*controller), (std::vector<std::string>{"A00", "A01", "A02"}));
}

TEST_F(TerrainControllerTest, AlternativeIsNeverAnInstanceAlreadyOnTheTrack) {
    // The only B01 instance is on the track when A01 is scheduled again and asks for it.
    Modules::indexRunTerrain = 4;
    Modules::listCodeTerrain = "B01;A00;A00";
    controller->ResetTerrain();
    // Schedules A01 again by hand with B01 as its saved choice. B01 went down first in the reset,
    // so placing it again would move a segment that is still in use.
    controller->runCodeTerrain = 1;
    controller->listCodeTerrain = "B01";
    controller->AddNewTerrain(false);
    EXPECT_EQ(Placed(*controller).back(), "A01");
}

TEST_F(TerrainControllerTest, ASlotWhoseInstanceIsOnTheTrackPlacesAFreeOneOfItsCode) {
    // Scene 2 must be listed as normal here, otherwise the reset would refuse it as a resume scene
    // and start scene 0.
    controller->listIndexScenesNormal = {0, 1, 2};
    Modules::indexTypeTerrain = 2;  // seven C00
    controller->ResetTerrain();
    ASSERT_EQ(controller->listShowTerrain.size(), 3u);
    controller->runCodeTerrain = 1;  // its instance is the second on the track
    controller->AddNewTerrain(false);
    const auto& l = controller->listShowTerrain;
    ASSERT_EQ(l.size(), 4u) << "nothing was placed: the track runs short";
    EXPECT_EQ(Placed(*controller).back(), "C00");
    // Every code here is C00, so only comparing the instances themselves can show that the new
    // segment was not already on the track.
    for (std::size_t i = 0; i + 1 < l.size(); ++i)
        EXPECT_NE(l[i], l.back()) << "placed twice";
    EXPECT_TRUE(l.back()->activeSelf());
    // Two C00 segments of length 25 touch when their centres are 12.5 + 12.5 apart.
    EXPECT_FLOAT_EQ(Z(l[3]), Z(l[2]) + 25);
}

TEST_F(TerrainControllerTest, WithoutAFreeInstanceOfItsCodeAnyFreeOneIsPlaced) {
    controller->ResetTerrain();  // scene 0: A00, A01, A02 placed
    // Scene 0 lists A00 at positions 0 and 5. The instance of position 0 is on the track, so that
    // of position 5 serves.
    controller->runCodeTerrain = 0;  // A00 again; the other A00 instance is free
    controller->AddNewTerrain(false);
    EXPECT_EQ(Placed(*controller).back(), "A00");
    // After three placements from the reset and one extra A00, positions 3 (A03) and 4 (B01) are
    // still free. The search takes A03, the earlier one, and brings the track to five segments.
    controller->runCodeTerrain = 2;  // A02 has one instance, on the track
    controller->AddNewTerrain(false);
    EXPECT_EQ(controller->listShowTerrain.size(), 5u);
    EXPECT_EQ(Placed(*controller).back(), "A03");  // the first free one
}

TEST_F(TerrainControllerTest, ResumePointOutsideTheNormalScenesStartsTheFirstOne) {
    // Scene 2 exists in the pool but is not a normal scene; 7 and -3 do not exist at all. In each
    // case the saved index and codes are dropped too, so the track begins at A00 and not at A03.
    for (int scene : {2, 7, -3}) {
        Modules::indexTypeTerrain = scene;
        Modules::indexRunTerrain = 3;
        Modules::listCodeTerrain = "A03;A00";
        controller->ResetTerrain();
        EXPECT_EQ(controller->indexScenesNow, 0) << scene;
        EXPECT_EQ(Placed(*controller), (std::vector<std::string>{"A00", "A01", "A02"})) << scene;
    }
}

TEST_F(TerrainControllerTest, TrackMovesRetiresAndScoresOnlyWhilePlaying) {
    controller->ResetTerrain();
    Modules::statusGame = game::StatusGame::menu;
    const float z0 = Z(controller->listShowTerrain[0]);
    Step();
    EXPECT_FLOAT_EQ(Z(controller->listShowTerrain[0]), z0);

    Modules::statusGame = game::StatusGame::play;
    Modules::speedGame = 1.0f;
    Step();
    // One frame moves the track by 0.75 * 1.0 * 0.02 = 0.015, and with a point factor of 1 the
    // score grows by the same amount.
    const float v = 0.75f * 1.0f * kStep;
    EXPECT_NEAR(Z(controller->listShowTerrain[0]), z0 - v, 1e-5);
    EXPECT_NEAR(Modules::scorePlayer, v, 1e-6);

    // Far enough behind the hero the first segment is retired and the next one placed.
    const auto first = controller->listShowTerrain[0];
    // The limit is half the segment's length plus 15 behind the origin, here -25. Starting at
    // -24.999, one frame's move of about 0.015 just crosses it. The handle was copied beforehand,
    // since the step takes this segment out of the list.
    first->transform().SetLocalPosition(engine::Vector3(0, 0, -10 - 15 + 0.001f));
    Step();
    EXPECT_FALSE(first->activeSelf());
    EXPECT_EQ(Placed(*controller), (std::vector<std::string>{"A01", "A02", "A03"}));
    EXPECT_EQ(controller->countRetired, 1);
}

TEST_F(TerrainControllerTest, TutorialUsesOnlyTheFirstCodesAndScoresNothing) {
    Modules::gameGuide = "YES";
    controller->ResetTerrain();
    for (int i = 0; i < 6; ++i) {
        auto first = controller->listShowTerrain.front();
        // Puts the front segment far past the retire limit before each step, so the sequence is
        // pushed on six times, more than enough to reach the fourth code if the tutorial did not
        // hold it back.
        first->transform().SetLocalPosition(engine::Vector3(0, 0, -1000));
        Step();
    }
    for (const std::string& code : Placed(*controller))
        EXPECT_TRUE(code == "A00" || code == "A01" || code == "A02") << code;
    EXPECT_EQ(Modules::scorePlayer, 0);
}

TEST_F(TerrainControllerTest, SpeedRampOvershootsByOneStepThenClamps) {
    controller->ResetTerrain();
    // The limit is tested before the step is added: 1.4995 is below 1.5, so 0.001 is added and
    // gives 1.5005. The next call finds the limit passed, sets exactly 1.5 and schedules no
    // further call.
    Modules::speedGame = 1.4995f;
    controller->CancelInvoke("UpdateSpeedMap");
    controller->UpdateSpeedMap();
    EXPECT_NEAR(Modules::speedGame, 1.5005f, 1e-6);
    EXPECT_TRUE(controller->IsInvoking("UpdateSpeedMap"));
    controller->CancelInvoke("UpdateSpeedMap");
    controller->UpdateSpeedMap();
    EXPECT_FLOAT_EQ(Modules::speedGame, 1.5f);
    EXPECT_FALSE(controller->IsInvoking("UpdateSpeedMap"));
}

TEST_F(TerrainControllerTest, SpeedRampStandsStillOutsidePlay) {
    Modules::statusGame = game::StatusGame::menu;
    controller->UpdateSpeedMap();
    EXPECT_FLOAT_EQ(Modules::speedGame, 0.78f);
    // The ramp keeps rescheduling itself outside play without changing the speed, so it can go on
    // once play resumes.
    EXPECT_TRUE(controller->IsInvoking("UpdateSpeedMap"));
}

TEST_F(TerrainControllerTest, PassingRivalsMovesThePanelToTheNextAndHidesItAfterTheLast) {
    engine::GameObject* panel = scene.CreateGameObject("PanelHighScoreNow");
    scene.CreateGameObject("Avatar", panel)->AddComponent<engine::Image>();
    auto* name = scene.CreateGameObject("TextHighScore", panel)->AddComponent<engine::Text>();
    auto* toBeat = scene.CreateGameObject("ToBeat")->AddComponent<engine::Text>();
    Modules::panelHighScoreNow = panel;
    Modules::textHighScore = toBeat;
    // The three rival lists run in parallel from the highest score to the lowest, so the next
    // rival to beat is at the back, and passing one must shorten all three together.
    Modules::fbNameEnemy = {"bob", "ann"};
    Modules::fbHighScore = {40, 20};
    Modules::fbAvatarEnemy = {"Null", "Null"};
    Modules::totalScoreNow = 20;
    name->SetText("ANN");
    controller->ResetTerrain();
    // The rival has 20 points, so a little under 7.6 are left after the step, shown rounded as 8.
    Modules::scorePlayer = 12.4f;
    Step();
    EXPECT_EQ(toBeat->text(), "8");

    // 21 passes Ann's 20, so her entries go and Bob's 40 becomes the target. The panel shows his
    // name in capitals although the list holds it in lower case.
    Modules::scorePlayer = 21;
    Step();
    EXPECT_TRUE(panel->activeSelf());
    EXPECT_EQ(name->text(), "BOB");
    EXPECT_FLOAT_EQ(Modules::totalScoreNow, 40);
    EXPECT_EQ(Modules::fbHighScore, std::vector<float>{40});
    EXPECT_EQ(Modules::fbNameEnemy, std::vector<std::string>{"bob"});

    Modules::scorePlayer = 41;
    Step();
    EXPECT_FALSE(panel->activeSelf());
    EXPECT_TRUE(Modules::fbHighScore.empty());
    EXPECT_TRUE(Modules::fbNameEnemy.empty());
    EXPECT_TRUE(Modules::fbAvatarEnemy.empty());
    // These static pointers refer to objects of this test's scene, and the fixture does not reset
    // them.
    Modules::panelHighScoreNow = nullptr;
    Modules::textHighScore = nullptr;
}

TEST(TerrainControllerScore, ScoreTextIsPaddedToSevenDigits) {
    // 2.5 becomes 2, so a half goes to the even neighbour, while 12.6 becomes 13. Seven is a
    // minimum width: the eight digits of 12345678 are kept, and a float still holds that number
    // exactly.
    struct Case {
        float score;
        const char* text;
    } cases[] = {{12.6f, "0000013"}, {0, "0000000"}, {2.5f, "0000002"}, {12345678, "12345678"}};
    for (const Case& c : cases)
        EXPECT_EQ(TerrainController::FormatScore(c.score), c.text) << c.score;
}

TEST_F(TerrainControllerTest, ResumePointOfABonusSceneIsZero) {
    controller->listIndexScenesNormal = {0};
    controller->listIndexScenesBonus = {2};
    controller->ResetTerrain();
    controller->SetBonusScene();
    EXPECT_EQ(controller->runFront, -1);
    EXPECT_EQ(controller->GetPointRunTerrain(), engine::Vector4(0));
}

TEST_F(TerrainControllerTest, ResumePointRecordsTheFirstSegmentAndTheCodesPlaced) {
    Modules::indexRunTerrain = 1;
    controller->ResetTerrain();
    // The hook's value comes back as the last component of the resume point, and the second
    // component is the index of the first placed code. The same call also writes the placed codes
    // into listCodeTerrain, which StoreResumePoint then copies to Modules.
    TerrainController::hooks.groundNear = [] { return 2.5f; };
    const engine::Vector4 point = controller->GetPointRunTerrain();
    EXPECT_EQ(point, engine::Vector4(0, 1, 0, 2.5f));
    EXPECT_EQ(controller->listCodeTerrain, "A01;A02;A03");

    TerrainController::StoreResumePoint();
    EXPECT_EQ(Modules::indexRunTerrain, 1);
    EXPECT_EQ(Modules::listCodeTerrain, "A01;A02;A03");
    EXPECT_FLOAT_EQ(Modules::pointHeroTerrain, 2.5f);
}

TEST_F(TerrainControllerTest, BonusRoadStreamsBackwardsThenTurnsAround) {
    controller->listIndexScenesNormal = {0};
    controller->listIndexScenesBonus = {2};
    controller->ResetTerrain();
    // A speed unlike the fixture's 0.78 shows below that the value from before the bonus road is
    // restored.
    Modules::speedGame = 1.2f;
    controller->SetBonusScene();
    EXPECT_EQ(Modules::speedGame, 0);
    EXPECT_TRUE(controller->IsInvoking("UpdateSpeedBack"));
    // One more than the normal count: the last code at z = 0, earlier codes behind it.
    ASSERT_EQ(controller->listShowTerrain.size(), 5u);
    for (int i = 0; i < 5; ++i)
        EXPECT_FLOAT_EQ(Z(controller->listShowTerrain[static_cast<std::size_t>(i)]), -25.0f * i);
    // The seven codes are taken from the end: indices 6, 5, 4, 3 and 2 are placed, which leaves 1
    // as the next.
    EXPECT_EQ(controller->runCodeTerrain, 1);
    // An index below 0 means that the backward run has used up its codes. The next placement
    // request then turns the direction to forward, gives back the speed and raises startBonusRoad.
    controller->runCodeTerrain = -1;
    controller->AddNewTerrain(false);
    EXPECT_EQ(controller->runFront, 1);
    EXPECT_FLOAT_EQ(Modules::speedGame, 1.2f);
    EXPECT_TRUE(Modules::startBonusRoad);
    // The fixture does not reset this flag, so it is cleared here for later tests.
    Modules::startBonusRoad = false;

    // Back from the bonus road: the scene left before it.
    controller->SetNewScene(-1);
    EXPECT_EQ(controller->indexScenesNow, 0);
}

TEST_F(TerrainControllerTest, NewRandomSceneDiffersFromTheCurrentOne) {
    controller->ResetTerrain();
    // With two normal scenes, a draw that could repeat the current one would pass all ten rounds
    // only about once in 1024 tries.
    for (int i = 0; i < 10; ++i) {
        const int before = controller->indexScenesNow;
        controller->SetNewScene(-1);
        EXPECT_NE(controller->indexScenesNow, before);
        EXPECT_FLOAT_EQ(Z(controller->listShowTerrain[0]), 0);
    }
}

TEST_F(TerrainControllerTest, CrashKnockBackPushesTheTrackBackByItsLength) {
    controller->ResetTerrain();
    Modules::statusGame = game::StatusGame::over;
    const float z0 = Z(controller->listShowTerrain[0]);
    int frames = 0;
    // The frame cap ends the loop even if the knock-back never finishes.
    while (!Modules::runGameOverEffect && frames < 100) {
        Step();
        ++frames;
    }
    // Twelve frames give exactly 3.0, which is not yet more than 3; the thirteenth gives 3.25.
    EXPECT_EQ(frames, 13);  // 0.25 per frame, until more than 3 behind
    EXPECT_FLOAT_EQ(Z(controller->listShowTerrain[0]), z0 + 13 * 0.25f);
}

}  // namespace
