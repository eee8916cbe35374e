/*
 * Runs the loading screen from start to scene change: the loader starts the terrain pool, copies
 * its progress to a bar, shows the transition panel when the bar is full and then opens the main
 * scene. The scene's registered callback only sets a flag, which is how the test sees the opening.
 */
#include "TrackFixture.h"
#include "engine/ui/Image.h"
#include "game/state/LoadController.h"
#include "game/state/RunEffectPanel.h"

using engine::GameObject;
using game::LoadController;

namespace {

class LoadControllerTest : public TrackFixture {};

TEST_F(LoadControllerTest, BarFillsWithThePoolAndTheMainSceneOpensAfterTheTransition) {
    bool opened = false;
    scene.RegisterScene("MainGame", [&opened](engine::Scene&) { opened = true; });
    GameObject* poolObject = scene.CreateGameObject("Pool");
    auto* pool = poolObject->AddComponent<game::CreatePoolTerrains>();
    pool->listTypeTerrain = {Segment("A00", 10)};
    // Thirty entries make thirty build steps, enough to catch the bar half way.
    pool->listSceneTerrain.emplace_back(std::vector<std::string>(30, "A00"));
    GameObject* bar = scene.CreateGameObject("Bar");
    auto* image = bar->AddComponent<engine::Image>();
    GameObject* panel = scene.CreateGameObject("Panel");
    panel->AddComponent<game::RunEffectPanel>()->startOpen = false;
    panel->SetActive(false);
    auto* loader = scene.CreateGameObject("Loader")->AddComponent<LoadController>();
    loader->poolTerrains = poolObject;
    loader->imgProgress = image;
    loader->colorStart = {1, 0, 0, 1};
    loader->colorEnd = {0, 0, 1, 1};
    loader->effectPanel = panel;
    loader->CallStart();
    EXPECT_EQ(game::Modules::poolTerrains.get(), poolObject);

    // One second of waiting, then the pool builds over 30 steps; the bar follows it.
    double t = 0;
    while (pool->runTime < 15) {
        Step();
        t += kStep;
    }
    Step();
    EXPECT_GT(image->fillAmount(), 0.4f);
    EXPECT_LT(image->fillAmount(), 1.0f);
    // Red runs from 1 down to 0 as the bar fills, so at half fill it should be near 0.5.
    EXPECT_NEAR(image->color().r, 1 - image->fillAmount(), 0.05f);
    EXPECT_FALSE(panel->activeSelf());
    while (image->fillAmount() < 1) {
        Step();
        t += kStep;
        ASSERT_LT(t, 5);
    }
    EXPECT_TRUE(panel->activeSelf());
    EXPECT_EQ(image->color(), engine::Color(0, 0, 1, 1));
    // 55 steps are 1.1 s and the ten that follow make 1.3 s, so the opening must fall between the
    // two.
    for (int i = 0; i < 55; ++i)
        Step();
    EXPECT_FALSE(opened);
    for (int i = 0; i < 10; ++i)
        Step();
    EXPECT_TRUE(opened);
}

}  // namespace
