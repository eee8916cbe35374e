/*
 * Follows a road piece from the hero's contact through sag, spring-back, pause and drop. Touch
 * hands a made-up contact straight to OnCollisionEnter, so no physics bodies are needed, and Step
 * then advances the phases. The flags startRunStart and startRunEnd cover the first two phases, a
 * pending StartTrap call is the pause, and the trap status marks the drop.
 */
#include "TrackFixture.h"
#include "engine/physics/Collision.h"
#include "game/run/track/BonusRoadDown.h"

using engine::GameObject;
using game::BonusRoadDown;

namespace {

class BonusRoadDownTest : public TrackFixture {
protected:
    void SetUp() override {
        TrackFixture::SetUp();
        // The layer must be registered before Touch turns its name into an index.
        engine::LayerMask::AddLayer("TKW-Hero");
        GameObject* root = scene.CreateGameObject("Piece");
        road = root->AddComponent<BonusRoadDown>();
        road->parentTran = root;
        road->timeFall = {0.1f, 0.1f};
    }
    // A contact from a body on the named layer.
    void Touch(const char* layer) {
        GameObject* other = scene.CreateGameObject("Other");
        other->SetLayer(engine::LayerMask::NameToLayer(layer));
        engine::Collision collision;
        collision.gameObject = other;
        road->OnCollisionEnter(collision);
    }
    float Height() const { return road->transform().position().y; }

    BonusRoadDown* road = nullptr;
};

TEST_F(BonusRoadDownTest, SagSpringBackPauseThenDropWithTrapOnlyDuringTheDrop) {
    Touch("TKW-Hero");
    ASSERT_TRUE(road->startRunStart);
    // Sag 0.2 s (10 frames) + the phase switch, spring-back 0.4 s + switch, pause 0.1 s.
    float lowest = 0;
    int frames = 0;
    while (frames < 200) {
        Step();
        ++frames;
        // Leaves before lowest is updated, so heights from the drop cannot count as sag.
        if (road->GetStatusTrap())
            break;
        lowest = std::min(lowest, Height());
    }
    // A sag of 3.2 over 10 frames is 0.32 a frame, which is where the tolerance comes from.
    EXPECT_NEAR(lowest, -3.2f, 0.33f);  // within one frame of sag
    EXPECT_NEAR(Height(), 0, 0.33f);
    int trapFrames = 0;
    while (road->GetStatusTrap() && trapFrames < 500) {
        Step();
        ++trapFrames;
    }
    EXPECT_NEAR(trapFrames, 101, 2);  // 2 s of drop, then the frame that ends it
    EXPECT_NEAR(Height(), -140, 3);
    Step();
    EXPECT_FALSE(road->GetStatusTrap());
}

TEST_F(BonusRoadDownTest, IgnoresOtherLayersAndSecondContacts) {
    Touch("Default");
    EXPECT_FALSE(road->statusRun);
    Touch("TKW-Hero");
    for (int i = 0; i < 5; ++i)
        Step();
    // Taken five steps into the sag; a contact that restarted the run would change it.
    const float runStart = road->runStart;
    Touch("TKW-Hero");
    EXPECT_FLOAT_EQ(road->runStart, runStart);
    EXPECT_TRUE(road->startRunStart);
}

TEST_F(BonusRoadDownTest, DisablingDuringThePauseCancelsTheDrop) {
    Touch("TKW-Hero");
    // With both flags down the piece is in its pause, the only time StartTrap is pending.
    while (road->startRunStart || road->startRunEnd)
        Step();
    ASSERT_TRUE(road->IsInvoking("StartTrap"));
    road->gameObject().SetActive(false);
    road->gameObject().SetActive(true);
    EXPECT_FALSE(road->IsInvoking("StartTrap"));
    EXPECT_FALSE(road->statusRun);
    // 30 steps are 0.6 s, well beyond the 0.1 s pause, so a drop that was still pending would
    // show.
    for (int i = 0; i < 30; ++i)
        Step();
    EXPECT_FALSE(road->GetStatusTrap());
}

}  // namespace
