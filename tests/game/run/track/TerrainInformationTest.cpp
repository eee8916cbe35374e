/*
 * Checks how a segment gathers its coins and barriers into a shown and a hidden list, and how it
 * puts them back before it is used again. MakeSegment builds the object tree and calls GetStart,
 * which fills the lists and records the start positions that Restart relies on. Restart then works
 * either over several frames or within the one call. The last test covers the order in which the
 * shown entries are sorted.
 */
#include "TrackFixture.h"
#include "game/run/track/BarrierController.h"

using engine::GameObject;
using game::BarrierController;
using game::Modules;
using game::TerrainInformation;

namespace {

class TerrainInformationTest : public TrackFixture {
protected:
    // A segment root with `hidden` coins in one hidden group and `shown` barriers in one shown
    // group.
    TerrainInformation* MakeSegment(int hidden, int shown) {
        GameObject* root = scene.CreateGameObject("Segment");
        auto* info = root->AddComponent<TerrainInformation>();
        GameObject* displays = scene.CreateGameObject("CoinDisplays", root);
        GameObject* insteads = scene.CreateGameObject("CoinInsteads", root);
        // The items sit one level below the containers, inside a group object. The lists are
        // expected to hold the items and not the groups.
        GameObject* shownGroup = scene.CreateGameObject("Row", displays);
        GameObject* hiddenGroup = scene.CreateGameObject("Row", insteads);
        for (int i = 0; i < hidden; ++i)
            scene.CreateGameObject("Coin", hiddenGroup)
                ->transform()
                .SetLocalPosition({0, 1, 40.0f + i});
        for (int i = 0; i < shown; ++i) {
            GameObject* b = scene.CreateGameObject("Barrier", shownGroup);
            b->transform().SetLocalPosition({0, 0, 40.0f + i});
            b->AddComponent<BarrierController>()->lengthBarrier = 1;
        }
        info->coinDisplays = displays;
        info->coinInsteads = insteads;
        // This has to come after the tree is complete and both containers are assigned, because
        // the lists are built from what is there at the time of the call.
        info->GetStart();
        return info;
    }
};

TEST_F(TerrainInformationTest, ListsComeFromCoinGroupsAndContentWithoutContainers) {
    TerrainInformation* info = MakeSegment(2, 3);
    GameObject* loose = scene.CreateGameObject("Loose", &info->gameObject());
    scene.CreateGameObject("Lamp", loose);
    scene.CreateGameObject("Lamp", loose);
    GameObject* barrier = scene.CreateGameObject("Train", &info->gameObject());
    barrier->AddComponent<BarrierController>();
    info->listObjectChilds = {loose, barrier};
    // A second call rebuilds the lists instead of adding to them: the hidden list still has 2
    // entries, not 4.
    info->GetStart();
    EXPECT_EQ(info->listInsteads.size(), 2u);
    // Three barriers of the group, the two children of the plain entry, the barrier itself.
    ASSERT_EQ(info->listDisplays.size(), 6u);
    EXPECT_EQ(info->listDisplays[5], barrier);
    EXPECT_EQ(info->listOriginPointDisplays.size(), 6u);
}

TEST_F(TerrainInformationTest, SpreadResetOf25HiddenAnd40ShownEndsInTheSeventhFrame) {
    TerrainInformation* info = MakeSegment(25, 40);
    // Move and flip everything so the reset has something to undo.
    for (auto& entry : info->listDisplays) {
        entry->SetActive(false);
        entry->transform().SetLocalPosition({9, 9, 9});
    }
    for (auto& entry : info->listInsteads)
        entry->SetActive(true);
    // With true the work is spread over later frames, and startReset stays set until the last
    // entry is done. The 65 entries here take seven frames.
    info->Restart(true);
    for (int frame = 1; frame <= 6; ++frame) {
        Step();
        EXPECT_TRUE(info->startReset) << "frame " << frame;
    }
    Step();
    EXPECT_FALSE(info->startReset);
    for (std::size_t i = 0; i < info->listDisplays.size(); ++i) {
        EXPECT_TRUE(info->listDisplays[i]->activeSelf());
        // Entries and recorded positions are matched by index, so the two lists must keep the same
        // order for the reset to restore each object to its own place.
        EXPECT_EQ(info->listDisplays[i]->transform().localPosition(),
                  info->listOriginPointDisplays[i]);
    }
    for (auto& entry : info->listInsteads)
        EXPECT_FALSE(entry->activeSelf());
}

TEST_F(TerrainInformationTest, ImmediateResetStartsEveryBarrier) {
    TerrainInformation* info = MakeSegment(1, 3);
    // With false everything is finished when the call returns: no Step follows, yet the barriers
    // are started and the hidden coin is off.
    info->Restart(false);
    EXPECT_FALSE(info->startReset);
    for (auto& entry : info->listDisplays)
        EXPECT_TRUE(entry->GetComponent<BarrierController>()->startNow);
    EXPECT_FALSE(info->listInsteads[0]->activeSelf());
}

TEST_F(TerrainInformationTest, SideDecorationFollowsTheEffectsSetting) {
    TerrainInformation* info = MakeSegment(0, 0);
    GameObject* side = scene.CreateGameObject("Buildings", &info->gameObject());
    info->objectTwoSide = side;
    // Only level 2 switches the side objects off. Running it last, after the two levels that leave
    // them on, shows a real change.
    for (int level : {0, 1, 2}) {
        Modules::reducedEffect = level;
        info->Restart(false);
        EXPECT_EQ(side->activeSelf(), level != 2) << level;
    }
}

TEST_F(TerrainInformationTest, SortPutsApproachingBarriersFirstThenByNearEnd) {
    TerrainInformation* info = MakeSegment(0, 0);
    // The sort key is the near end, z minus half the length. A negative speed marks a barrier as
    // approaching and puts it ahead of all the others.
    auto add = [&](const char* name, float z, float length, float speed) {
        GameObject* o = scene.CreateGameObject(name, &info->gameObject());
        o->transform().SetLocalPosition({0, 0, z});
        auto* b = o->AddComponent<BarrierController>();
        b->lengthBarrier = length;
        b->speedMove = speed;
        return o;
    };
    GameObject* coin = scene.CreateGameObject("coin", &info->gameObject());
    coin->transform().SetLocalPosition({0, 0, 5});
    GameObject* far = add("far", 30, 2, 0);
    GameObject* longOne = add("long", 20, 30, 0);  // near end 5 - ... = 5
    GameObject* trainB = add("trainB", 50, 10, -0.2f);
    GameObject* trainA = add("trainA", 40, 10, -0.2f);
    // Near ends are 5 for the coin, which has no length, 30 - 1 = 29 for far, 20 - 15 = 5 for
    // long, 45 for trainB and 35 for trainA. The trains lead despite their larger values, and the
    // coin and long, tied at 5, keep the order they have here.
    info->listDisplays = {coin, far, longOne, trainB, trainA};
    info->SortListDisplays();
    std::vector<std::string> names;
    for (auto& e : info->listDisplays)
        names.push_back(e->name);
    EXPECT_EQ(names, (std::vector<std::string>{"trainA", "trainB", "coin", "long", "far"}));
}

}  // namespace
