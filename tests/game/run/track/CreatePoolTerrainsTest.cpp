#include "TrackFixture.h"

using game::CreatePoolTerrains;

namespace {

class CreatePoolTerrainsTest : public TrackFixture {
protected:
    CreatePoolTerrains* MakePool(std::vector<std::vector<std::string>> scenes) {
        auto* pool = scene.CreateGameObject("Pool")->AddComponent<CreatePoolTerrains>();
        pool->listTypeTerrain = {Segment("A00", 10), Segment("A01", 20), Segment("A02", 30)};
        for (auto& codes : scenes)
            pool->listSceneTerrain.emplace_back(std::move(codes));
        return pool;
    }
};

TEST_F(CreatePoolTerrainsTest, BuildsOneHiddenInstancePerStepInSequenceOrder) {
    CreatePoolTerrains* pool = MakePool({{"A02", "A00", "A01"}});
    Step();
    EXPECT_EQ(pool->runTime, 0);  // nothing until started
    pool->CallStart();
    const float expected[] = {1.0f / 3, 2.0f / 3, 1.0f};
    for (float progress : expected) {
        Step();
        EXPECT_FLOAT_EQ(pool->GetPercent(), progress);
    }
    Step();
    EXPECT_EQ(pool->runTime, 3);
    ASSERT_EQ(pool->listUseTerrain.size(), 1u);
    const auto& instances = pool->listUseTerrain[0].listTerrain;
    ASSERT_EQ(instances.size(), 3u);
    const char* codes[] = {"A02", "A00", "A01"};
    for (std::size_t i = 0; i < 3; ++i) {
        EXPECT_FALSE(instances[i]->activeSelf());
        EXPECT_EQ(instances[i]->GetComponent<game::TerrainInformation>()->codeTerrain, codes[i]);
        EXPECT_EQ(instances[i]->transform().parent(), &pool->transform());
    }
}

TEST_F(CreatePoolTerrainsTest, SameCodeInTwoScenesGetsTwoInstancesAndUnknownCodesEmptySlots) {
    CreatePoolTerrains* pool = MakePool({{"A00"}, {"A00", "Z99"}});
    pool->CallStart();
    for (int i = 0; i < 3; ++i)
        Step();
    ASSERT_EQ(pool->listUseTerrain.size(), 2u);
    EXPECT_NE(pool->listUseTerrain[0].listTerrain[0].get(),
              pool->listUseTerrain[1].listTerrain[0].get());
    EXPECT_FALSE(pool->listUseTerrain[1].listTerrain[1]);
    EXPECT_FLOAT_EQ(pool->GetPercent(), 1);
}

TEST_F(CreatePoolTerrainsTest, PoolSurvivesTheChangeOfScene) {
    scene.RegisterScene("Next", [](engine::Scene& s) { s.CreateGameObject("Other"); });
    CreatePoolTerrains* pool = MakePool({{"A00", "A01"}});
    pool->CallStart();
    Step();
    Step();
    engine::Ref<engine::GameObject> instance = pool->listUseTerrain[0].listTerrain[1];
    ASSERT_TRUE(scene.LoadSceneAsync("Next"));
    Step();
    EXPECT_TRUE(instance);
    EXPECT_TRUE(scene.Find("Pool"));
}

}  // namespace
