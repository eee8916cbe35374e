/*
 * Checks the components that feed the shared Modules state: text lists, the loading label, the
 * terrain pool switch, the resource list and the save loader. Most tests build a small scene, add
 * the component, drive it by Step or SetActive and read back what it left in static fields.
 * ListResourcesGame is filled first, from files or placeholders, and Publish then copies its
 * contents to Modules and AllLanguages. Since static state outlives a test's scene, several tests
 * put it back at the end.
 */
#include <gtest/gtest.h>

#include <array>
#include <filesystem>
#include <fstream>
#include <set>
#include <string>

#include "StateFixture.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/platform/AssetLocator.h"
#include "engine/platform/Screen.h"
#include "engine/ui/Font.h"
#include "support/TempDir.h"
#include "engine/ui/Text.h"
#include "game/state/CheckActiveMain.h"
#include "game/state/ListResourcesGame.h"
#include "game/state/LoadDataGame.h"
#include "game/state/PlaceholderArt.h"
#include "game/state/TextList.h"
#include "game/state/TextLoading.h"
#include "game/ui/languages/AllLanguages.h"

using engine::GameObject;
using game::Modules;

TEST(TextList, SplitKeepsEmptyPartsAndJoinAddsNothingAfterTheLast) {
    using V = std::vector<std::string>;
    // Splitting gives one part more than there are semicolons, so empty text is one empty part and
    // not an empty list. Join({}) also gives "", so an empty list does not survive being joined
    // and split again.
    EXPECT_EQ(game::TextList::Split(""), V{""});
    EXPECT_EQ(game::TextList::Split("001"), V{"001"});
    EXPECT_EQ(game::TextList::Split("001;;002;"), (V{"001", "", "002", ""}));
    EXPECT_EQ(game::TextList::Join({"001", "002"}), "001;002");
    EXPECT_EQ(game::TextList::Join({}), "");
}

TEST(TextLoading, DotsComeAndGoOncePerSecond) {
    engine::Scene scene;
    GameObject* object = scene.CreateGameObject("Wait");
    auto* label = object->AddComponent<engine::Text>();
    auto* text = object->AddComponent<game::TextLoading>();
    text->textLoading = label;
    std::vector<std::string> shown;
    // The word before the dots follows the language index, so it is fixed before CallStart.
    Modules::indexLanguage = 0;
    text->CallStart();
    // Quarter-second frames add up exactly, so each update falls on a frame.
    for (int i = 0; i < 18; ++i) {
        scene.Step(0.25);
        // Only changes are noted, so the frames between two updates add nothing to the list.
        if (shown.empty() || shown.back() != label->text())
            shown.push_back(label->text());
    }
    EXPECT_EQ(shown, (std::vector<std::string>{"Loading.", "Loading..", "Loading...", "Loading",
                                               "Loading."}));
    text->CallStart();  // restarting begins again without dots
    EXPECT_EQ(text->CurrentText(), "Loading");
}

// The component sits on the page and passes the page's active state on to whatever
// Modules::poolTerrains points to. The pool is not a child of the page, so it would not follow by
// itself.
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
    // Also drops the static reference before the scene that owns the pool goes away.
    Modules::poolTerrains.reset();
    page->SetActive(false);  // no pool set: nothing to do
}

namespace {

// Gives the same clip for the same number on every call, making new ones as needed. They share a
// name but are separate clips, so comparing references shows when two slots are swapped.
engine::AudioClipRef ClipNumber(int i) {
    static std::vector<engine::AudioClipRef> clips;
    while (static_cast<int>(clips.size()) <= i) {
        clips.push_back(
            engine::AudioClip::FromSamples("clip", std::vector<std::int16_t>(8), 1, 8000));
    }
    return clips[i];
}

}  // namespace

// Each slot ties a name to a member of the list and to a field of Modules. Filling the members
// through the table with a different clip each lets the test see where every one ends up.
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
    // The set drops repeats, so a smaller size means that two slots share a name.
    EXPECT_EQ(names.size(), slots.size());
    list->Publish();
    // These fields are named directly because the loop below goes through the slot table at both
    // ends, and would not notice a slot pointing to the wrong pair of fields.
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
    // The return value counts the clips that were loaded, so one missing sound file makes it fall
    // short of the slot count.
    EXPECT_EQ(list->LoadSounds(game::ListResourcesGame::SoundsFolder()),
              static_cast<int>(slots.size()));
    for (const auto& slot : slots) {
        // Has to stop the test on an empty clip, because the next line reads its name through the
        // reference.
        ASSERT_TRUE(list->*slot.field) << slot.name;
        EXPECT_EQ((list->*slot.field)->name(), slot.name);
    }
    EXPECT_GE(list->audioBackgrond->length(), 30.0f);  // the music loop
}

namespace {

// Reads the loaded state when it wakes, as the main scene's other components do.
struct EarlyReader : engine::Component {
    // Points to an int of the test, which must live until Awake has written to it.
    int* seen;
    explicit EarlyReader(int* out) : seen(out) {}
    void Awake() override { *seen = Modules::totalUseGame; }
};

}  // namespace

class MainSceneTest : public StateFixture {};

// The reader is created first but must find the save already loaded. The value tells the cases
// apart: -1 means it never woke, 0 that it woke before the loader, and 1 that the load had already
// counted this launch.
TEST_F(MainSceneTest, LoaderRunsBeforeComponentsBuiltAheadOfIt) {
    engine::Scene scene;
    int seen = -1;
    Modules::totalUseGame = 0;
    {
        // Components wake when this scope closes and not as they are added. That is also why
        // listResources can be set after AddComponent and still be there for the loader's Awake.
        engine::Scene::BuildScope scope(scene);
        scene.CreateGameObject("Page")->AddComponent<EarlyReader>(&seen);
        GameObject* resources = scene.CreateGameObject("ListResources");
        scene.CreateGameObject("Loader")->AddComponent<game::LoadDataGame>()->listResources =
            resources;
    }
    EXPECT_EQ(seen, 1);
    EXPECT_EQ(Modules::listResources->name, "ListResources");
}

TEST_F(MainSceneTest, LoaderLetsTheScreenSleepAsTheSystemSaysAndStartsTime) {
    engine::Screen::Reset();
    // Sleep and time scale start at values other than those expected, so the checks pass only if
    // the loader sets both.
    engine::Screen::SetSleepTimeout(engine::Screen::kNeverSleep);
    engine::Time::SetTimeScale(0);
    engine::Scene scene;
    scene.CreateGameObject("Loader")->AddComponent<game::LoadDataGame>();
    EXPECT_EQ(engine::Screen::sleepTimeout(), engine::Screen::kSystemSetting);
    EXPECT_EQ(engine::Time::timeScale(), 1);
    engine::Screen::Reset();
}

TEST(PlaceholderArt, BadgeIsARoundDiscWithItsMarkInTheMiddle) {
    const engine::Sprite badge = game::PlaceholderArt::Badge({1, 0, 0}, {0, 0, 1}, 32);
    ASSERT_TRUE(badge);
    // Reads four bytes for a pixel, with rows of 32 pixels to match the size asked for: (16, 2)
    // starts at byte (2 * 32 + 16) * 4 = 320.
    auto pixel = [&](int x, int y) {
        const auto* p = &badge.texture->rgba[(static_cast<std::size_t>(y) * 32 + x) * 4];
        return std::array<int, 4>{p[0], p[1], p[2], p[3]};
    };
    EXPECT_EQ(pixel(0, 0)[3], 0);                                    // outside the disc
    EXPECT_EQ(pixel(16, 16), (std::array<int, 4>{0, 0, 255, 255}));  // the mark
    // Lies 14 pixels above the middle, inside the radius of 16 but clear of the mark. The corner
    // is over 22 away and so stays transparent.
    EXPECT_EQ(pixel(16, 2), (std::array<int, 4>{255, 0, 0, 255}));   // the disc
}

TEST(ListResourcesGame, PlaceholderArtAndFontsArePublishedForEveryLanguage) {
    engine::Scene scene;
    GameObject* object = scene.CreateGameObject("ListResources");
    auto* list = object->AddComponent<game::ListResourcesGame>();
    list->textWaitAMoment = scene.CreateGameObject("Wait", object)->AddComponent<engine::Text>();
    list->UsePlaceholderArt();
    EXPECT_TRUE(list->LoadFonts(engine::AssetLocator::Path("fonts.json")));
    // Has to be set before Publish, which picks the font and the wording of the waiting text by
    // this index.
    Modules::indexLanguage = 7;
    list->Publish();

    EXPECT_EQ(Modules::listIconItem.size(), 6u);
    EXPECT_EQ(Modules::listIconBonus.size(), 5u);
    for (const auto* icons :
         {&Modules::listIconItem, &Modules::listIconBonus, &game::AllLanguages::listIconLang}) {
        for (const auto& icon : *icons)
            EXPECT_TRUE(icon);
    }
    EXPECT_TRUE(Modules::iconHeadStart && Modules::iconScoreBooster && Modules::iconAvatarNull);
    const auto count = static_cast<std::size_t>(game::AllLanguages::Count());
    EXPECT_EQ(game::AllLanguages::listIconLang.size(), count);
    // The sizes must hold before the loop and the font check at index 7 below read the lists by
    // position.
    ASSERT_EQ(game::AllLanguages::listFontLangA.size(), count);
    ASSERT_EQ(game::AllLanguages::listFontLangB.size(), count);
    for (std::size_t i = 0; i < count; ++i)
        EXPECT_TRUE(game::AllLanguages::listFontLangB[i]) << i;
    EXPECT_EQ(list->textWaitAMoment->font(), game::AllLanguages::listFontLangB[7]);
    EXPECT_EQ(list->textWaitAMoment->text(), "少々お待ちください...");
    // The index is static, so it goes back to 0 for the tests that expect English text.
    Modules::indexLanguage = 0;
}

TEST(ListResourcesGame, FontsListNamesAFamilyPerLanguageAndABadListFallsBackToDejaVu) {
    TempDir dir;
    engine::Scene scene;
    auto* list = scene.CreateGameObject("ListResources")->AddComponent<game::ListResourcesGame>();
    // The unnamed stream closes at the end of its statement, so the file is complete before its
    // path is returned and read.
    const auto write = [&dir](const std::string& name, const std::string& text) {
        std::ofstream(dir / name) << text;
        return dir / name;
    };
    const int jp = game::AllLanguages::IndexOfCode("JP");
    const int en = game::AllLanguages::IndexOfCode("EN");
    const auto familyB = [&](int i) { return list->listFontLangB[i]->family(); };

    // JP has an entry of its own and EN has none, so EN must take the family under "default".
    EXPECT_TRUE(list->LoadFonts(write("good.json", R"({"fontLangA": {"default": "DejaVu Sans"},
        "fontLangB": {"default": "DejaVu Sans", "JP": "WenQuanYi Micro Hei"}})")));
    // Only the start of the name is compared, since the family reported may go on after
    // "WenQuanYi".
    EXPECT_EQ(familyB(jp).find("WenQuanYi"), 0u) << familyB(jp);
    EXPECT_EQ(familyB(en), "DejaVu Sans");

    // The three cases are JSON cut short, valid JSON that is a list and not an object, and a file
    // that is not there. The good list was loaded before them, so JP must change back to DejaVu
    // Sans: a failed load still fills every language and keeps no earlier choice.
    for (const auto& bad : {write("broken.json", "{\"fontLangA\": "), write("list.json", "[1, 2]"),
                            dir / "missing.json"}) {
        EXPECT_FALSE(list->LoadFonts(bad)) << bad;
        ASSERT_EQ(list->listFontLangA.size(), static_cast<std::size_t>(game::AllLanguages::Count()));
        EXPECT_EQ(familyB(jp), "DejaVu Sans") << bad;
        EXPECT_TRUE(list->listFontLangA[jp]) << bad;
    }
}

TEST(ListResourcesGame, StartingTheSceneAsksForSixtyFramesAndKeepsVsync) {
    engine::Screen::Reset();
    // Turned off first, so that finding it on after the step shows the component's own doing.
    engine::Screen::SetVSync(false);
    engine::Scene scene;
    scene.CreateGameObject("ListResources")->AddComponent<game::ListResourcesGame>();
    scene.Step(0.02);
    EXPECT_EQ(engine::Screen::targetFrameRate(), 60);
    EXPECT_TRUE(engine::Screen::vSync());
    engine::Screen::Reset();
}
