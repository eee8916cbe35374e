#include <gtest/gtest.h>

#include <filesystem>
#include <set>
#include <string>

#include "StateFixture.h"
#include "engine/core/Scene.h"
#include "game/state/CheckActiveMain.h"
#include "game/state/ListResourcesGame.h"
#include "game/state/LoadDataGame.h"
#include "game/state/TextList.h"
#include "game/state/TextLoading.h"

using engine::GameObject;
using game::Modules;

TEST(TextList, SplitKeepsEmptyPartsAndJoinAddsNothingAfterTheLast) {
    using V = std::vector<std::string>;
    EXPECT_EQ(game::TextList::Split(""), V{""});
    EXPECT_EQ(game::TextList::Split("001"), V{"001"});
    EXPECT_EQ(game::TextList::Split("001;;002;"), (V{"001", "", "002", ""}));
    EXPECT_EQ(game::TextList::Join({"001", "002"}), "001;002");
    EXPECT_EQ(game::TextList::Join({}), "");
}

TEST(TextLoading, DotsComeAndGoOncePerSecond) {
    engine::Scene scene;
    auto* text = scene.CreateGameObject("Wait")->AddComponent<game::TextLoading>();
    std::vector<std::string> shown;
    Modules::hooks.setText = [&](const engine::Ref<engine::Text>&, std::string_view value) {
        shown.emplace_back(value);
    };
    Modules::indexLanguage = 0;
    text->CallStart();
    // Quarter-second frames add up exactly, so each update falls on a frame.
    for (int i = 0; i < 18; ++i)
        scene.Step(0.25);
    EXPECT_EQ(shown, (std::vector<std::string>{"Loading.", "Loading..", "Loading...", "Loading",
                                               "Loading."}));
    text->CallStart();  // restarting begins again without dots
    EXPECT_EQ(text->CurrentText(), "Loading");
    Modules::hooks = {};
}

TEST(CheckActiveMain, PoolIsVisibleExactlyWhileTheMainPageIs) {
    engine::Scene scene;
    GameObject* pool = scene.CreateGameObject("PoolTerrains");
    Modules::poolTerrains = pool;
    GameObject* page = scene.CreateGameObject("ContainMainGame");
    page->AddComponent<game::CheckActiveMain>();
    page->SetActive(false);
    EXPECT_FALSE(pool->activeSelf());
    page->SetActive(true);
    EXPECT_TRUE(pool->activeSelf());
    Modules::poolTerrains.reset();
    page->SetActive(false);  // no pool set: nothing to do
}

namespace {

engine::AudioClipRef ClipNumber(int i) {
    static std::vector<engine::AudioClipRef> clips;
    while (static_cast<int>(clips.size()) <= i) {
        clips.push_back(
            engine::AudioClip::FromSamples("clip", std::vector<std::int16_t>(8), 1, 8000));
    }
    return clips[i];
}

}  // namespace

TEST(ListResourcesGame, PublishesEveryClipToTheModulesFieldOfTheSameName) {
    engine::Scene scene;
    auto* list = scene.CreateGameObject("ListResources")->AddComponent<game::ListResourcesGame>();
    const auto& slots = game::ListResourcesGame::ClipSlots();
    EXPECT_EQ(slots.size(), 24u);
    std::set<std::string_view> names;
    for (std::size_t i = 0; i < slots.size(); ++i) {
        list->*slots[i].field = ClipNumber(static_cast<int>(i));
        names.insert(slots[i].name);
    }
    EXPECT_EQ(names.size(), slots.size());
    list->Publish();
    EXPECT_EQ(Modules::audioBackgrond, ClipNumber(0));
    EXPECT_EQ(Modules::audioParReborn, list->audioParReborn);
    EXPECT_EQ(Modules::audioPoFar, list->audioPoFar);
    for (const auto& slot : slots)
        EXPECT_EQ(*slot.modulesField, list->*slot.field) << slot.name;
}

TEST(ListResourcesGame, LoadsEveryClipFromTheSoundFileOfItsName) {
    engine::Scene scene;
    auto* list = scene.CreateGameObject("ListResources")->AddComponent<game::ListResourcesGame>();
    const auto& slots = game::ListResourcesGame::ClipSlots();
    EXPECT_EQ(list->LoadSounds(game::ListResourcesGame::SoundsFolder()),
              static_cast<int>(slots.size()));
    for (const auto& slot : slots) {
        ASSERT_TRUE(list->*slot.field) << slot.name;
        EXPECT_EQ((list->*slot.field)->name(), slot.name);
    }
    EXPECT_GE(list->audioBackgrond->length(), 30.0f);  // the music loop
}

namespace {

// Reads the loaded state when it wakes, as the main scene's other components do.
struct EarlyReader : engine::Component {
    int* seen;
    explicit EarlyReader(int* out) : seen(out) {}
    void Awake() override { *seen = Modules::totalUseGame; }
};

}  // namespace

class MainSceneTest : public StateFixture {};

TEST_F(MainSceneTest, LoaderRunsBeforeComponentsBuiltAheadOfIt) {
    engine::Scene scene;
    int seen = -1;
    Modules::totalUseGame = 0;
    {
        engine::Scene::BuildScope scope(scene);
        scene.CreateGameObject("Page")->AddComponent<EarlyReader>(&seen);
        GameObject* resources = scene.CreateGameObject("ListResources");
        scene.CreateGameObject("Loader")->AddComponent<game::LoadDataGame>()->listResources =
            resources;
    }
    EXPECT_EQ(seen, 1);
    EXPECT_EQ(Modules::listResources->name, "ListResources");
}
