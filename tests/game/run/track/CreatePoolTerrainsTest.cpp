/*
 * Checks the pool that builds hidden terrain instances, one per step, from lists of segment codes.
 * MakePool supplies three templates and turns each code list into one scene sequence; CallStart
 * then arms the build and each Step advances it. Finished instances are read from listUseTerrain,
 * which has one entry per scene with its slots in the order of the codes, while runTime and
 * GetPercent report progress.
 */
#include "TrackFixture.h"

using game::CreatePoolTerrains;

namespace {

class CreatePoolTerrainsTest : public TrackFixture {
protected:
    // The lists are taken by value so that their codes can be moved into the pool. The templates'
    // lengths differ, which lets a test tell them apart.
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
    // A step after completion must leave the count at 3.
    Step();
    EXPECT_EQ(pool->runTime, 3);
    ASSERT_EQ(pool->listUseTerrain.size(), 1u);
    const auto& instances = pool->listUseTerrain[0].listTerrain;
    ASSERT_EQ(instances.size(), 3u);
    const char* codes[] = {"A02", "A00", "A01"};
    for (std::size_t i = 0; i < 3; ++i) {
        EXPECT_FALSE(instances[i]->activeSelf());
        EXPECT_EQ(instances[i]->GetComponent<game::TerrainInformation>()->codeTerrain, codes[i]);
        // Being children of the pool, the instances share its fate when the scene changes.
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
    // An unknown code leaves an empty slot instead of being skipped, so indexes still match the
    // code list. It also counts as a step done, which is why three steps reach 1.
    EXPECT_FALSE(pool->listUseTerrain[1].listTerrain[1]);
    EXPECT_FLOAT_EQ(pool->GetPercent(), 1);
}

TEST_F(CreatePoolTerrainsTest, TemplatesAreFoundByTheirSegmentCodeNotTheirName) {
    auto* pool = scene.CreateGameObject("Pool")->AddComponent<CreatePoolTerrains>();
    // Renames the prefab after its code is set, so that name and code disagree.
    auto named = [](const char* name, const char* code, float length) {
        engine::Prefab prefab = Segment(code, length);
        prefab.name = name;
        return prefab;
    };
    // The first two templates carry the same code; the first one wins.
    pool->listTypeTerrain = {named("Harbour", "B07", 10), named("Train", "B07", 20),
                             named("B07", "C01", 30)};
    // The third template is named B07 but carries C01, so a search by name would give length 30
    // for B07 instead of 10.
    pool->listSceneTerrain.emplace_back(std::vector<std::string>{"C01", "B07", "B07"});
    pool->CallStart();
    for (int i = 0; i < 3; ++i)
        Step();
    ASSERT_EQ(pool->listUseTerrain.size(), 1u);
    const auto& instances = pool->listUseTerrain[0].listTerrain;
    // The code alone cannot show which B07 template was used; the length can, 10 for the first and
    // 20 for the second.
    const std::pair<const char*, float> expected[] = {{"C01", 30}, {"B07", 10}, {"B07", 10}};
    for (std::size_t i = 0; i < 3; ++i) {
        ASSERT_TRUE(instances[i]) << i;
        const auto* info = instances[i]->GetComponent<game::TerrainInformation>();
        EXPECT_EQ(info->codeTerrain, expected[i].first) << i;
        EXPECT_FLOAT_EQ(info->lengthTerrain, expected[i].second) << i;
    }
    EXPECT_NE(instances[1].get(), instances[2].get());
    Step();  // instances built only to read their codes are gone once the pool is complete
    EXPECT_EQ(pool->transform().children().size(), 3u);
}

TEST_F(CreatePoolTerrainsTest, PoolSurvivesTheChangeOfScene) {
    scene.RegisterScene("Next", [](engine::Scene& s) { s.CreateGameObject("Other"); });
    CreatePoolTerrains* pool = MakePool({{"A00", "A01"}});
    pool->CallStart();
    Step();
    Step();
    // The Ref would turn empty if the instance were destroyed with the old scene.
    engine::Ref<engine::GameObject> instance = pool->listUseTerrain[0].listTerrain[1];
    ASSERT_TRUE(scene.LoadSceneAsync("Next"));
    Step();
    EXPECT_TRUE(instance);
    EXPECT_TRUE(scene.Find("Pool"));
}

}  // namespace
