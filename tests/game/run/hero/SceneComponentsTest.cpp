/*
 * Drives small scene components frame by frame: a ground shadow, a timed self-destroyer, a
 * turntable and a panel switched off by message. The shadow tests share a container published
 * through Modules::containMainGame, which the shadow is parented under and whose active state
 * decides whether a shadow is made. The other tests build their own objects on the plain hero
 * fixture.
 */
#include "HeroFixture.h"
#include "game/run/hero/DestroyParticle.h"
#include "game/run/hero/DisableMe.h"
#include "game/run/hero/RotateZModels.h"
#include "game/run/hero/ShadowFixed.h"

namespace hero_test {
namespace {

class ShadowTest : public HeroTest {
protected:
    ShadowTest() {
        container = scene.CreateGameObject("ContainMainGame");
        Modules::containMainGame = container;
        shadow = heroObject->GetComponent<game::ShadowFixed>();
    }
    // The global outlives the test, so it is cleared here. A derived destructor body runs before
    // the base fixture is torn down.
    ~ShadowTest() override { Modules::containMainGame.reset(); }
    GameObject* container;
    game::ShadowFixed* shadow;
};

TEST_F(ShadowTest, FirstHitCreatesTheShadowOnTheGroundUnderTheMainPage) {
    Frames(1);
    ASSERT_TRUE(shadow->shadowShow);
    EXPECT_TRUE(shadow->shadowShow->transform().IsChildOf(container->transform()));
    EXPECT_NEAR(shadow->shadowShow->transform().position().y, 0.1f, 1e-3f);
    GameObject* first = shadow->shadowShow.get();
    Frames(5);
    EXPECT_EQ(shadow->shadowShow.get(), first);  // reused, not made again
}

TEST_F(ShadowTest, NoGroundWithinFiftyUnitsHidesIt) {
    Frames(1);
    ASSERT_TRUE(shadow->shadowShow);
    // Without gravity the hero stays at the height the test sets, so the distance to the ground is
    // exact.
    heroObject->GetComponent<Rigidbody>()->SetUseGravity(false);
    heroObject->transform().SetPosition(Vector3(0, 60, 0));
    Frames(1);
    EXPECT_FALSE(shadow->shadowShow->activeSelf());
    heroObject->transform().SetPosition(Vector3(0, 2, 0));
    Frames(1);
    EXPECT_TRUE(shadow->shadowShow->activeSelf());
}

TEST_F(ShadowTest, NothingHappensWhileNoPageIsShown) {
    // Switched off before the first frame, so the shadow is not created at all, rather than
    // created and hidden.
    container->SetActive(false);
    Frames(3);
    EXPECT_FALSE(shadow->shadowShow);
}

TEST_F(HeroTest, ParticleWithNegativeTimeStaysAndOtherwiseGoesAfterItsTime) {
    GameObject* keep = scene.CreateGameObject("Keep");
    keep->AddComponent<game::DestroyParticle>()->timeMore = -1;
    GameObject* go = scene.CreateGameObject("Go");
    go->AddComponent<game::DestroyParticle>()->timeMore = 0.5f;
    // A Ref reads as false once its object is destroyed, so the checks need not touch the raw
    // pointers.
    Ref<GameObject> keepRef = keep, goRef = go;
    Frames(20);
    EXPECT_TRUE(goRef);
    Frames(20);
    EXPECT_FALSE(goRef);
    EXPECT_TRUE(keepRef);
}

TEST_F(HeroTest, TurntableTurnsOnlyWhileStartedAndStopsAtItsOriginAngle) {
    GameObject* table = scene.CreateGameObject("Table");
    auto* rotate = table->AddComponent<game::RotateZModels>();
    rotate->originAngle = Vector3(0, 30, 0);
    Frames(30);
    EXPECT_NEAR(table->transform().localEulerAngles().z, 0, 1e-3f);
    rotate->StartRotate();
    for (int i = 0; i < 10; ++i)
        scene.Step(Time::fixedDeltaTime());
    EXPECT_NEAR(table->transform().localEulerAngles().z, 20, 0.05f);  // 100 deg/s for 0.2 s
    // No step follows the stop: the 20 degrees of turn are dropped and the origin angle is set
    // within the call.
    rotate->StopRotate();
    EXPECT_NEAR(table->transform().localEulerAngles().y, 30, 1e-3f);
    EXPECT_NEAR(table->transform().localEulerAngles().z, 0, 1e-3f);
}

TEST_F(HeroTest, DisableMeAnswersItsAnimationEventByName) {
    GameObject* panel = scene.CreateGameObject("Panel");
    panel->AddComponent<game::DisableMe>();
    EXPECT_TRUE(panel->SendMessage("DisableObjects"));
    EXPECT_FALSE(panel->activeSelf());
}

}  // namespace
}  // namespace hero_test
