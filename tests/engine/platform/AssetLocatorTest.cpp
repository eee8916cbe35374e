/*
 * Checks the order in which AssetLocator tries its places: an explicit setting, the environment,
 * the installed folder beside the program, then the source tree. Tree builds all of these under a
 * temporary folder and puts a sounds folder only in the ones a test names, since that subfolder is
 * what makes a place count as assets. A table of cases drives the search order, and separate tests
 * check the wording of the error.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <optional>
#include <string>

#include "engine/platform/AssetLocator.h"
#include "support/TempDir.h"

namespace {

namespace fs = std::filesystem;
using engine::AssetLocator;
using engine::AssetPlaces;

// Four candidate folders; those listed in `holding` get a sounds/ folder, the others stay empty.
struct Tree {
    TempDir dir;
    fs::path setting = dir / "from-setting";
    fs::path env = dir / "from-env";
    // Searches are given this folder and never the installed one, so X/share/varnolt has to be
    // derived from X/bin. Moving either path breaks that link.
    fs::path program = dir / "X/bin";
    fs::path installed = dir / "X/share/varnolt";
    fs::path source = dir / "checkout/assets";

    explicit Tree(const std::string& holding) {
        // Every folder is created even when it will hold nothing, so a miss in these cases means a
        // folder without assets and not an absent one.
        for (const fs::path& p : {setting, env, program, installed, source})
            fs::create_directories(p);
        // Each letter of the string fills one folder: "it" gives sounds/ to the installed folder
        // and the source tree and leaves the other two empty.
        const auto fill = [&](char tag, const fs::path& p) {
            if (holding.find(tag) != std::string::npos)
                fs::create_directories(p / "sounds");
        };
        fill('s', setting);
        fill('e', env);
        fill('i', installed);
        fill('t', source);
    }
};

struct Case {
    const char* name;
    const char* holding;  // which folders hold assets: s setting, e env, i installed, t tree
    bool setSetting;
    bool setEnv;
    const char* expected;  // "setting", "env", "installed", "tree" or "error"
};

// GoogleTest finds this by argument lookup, so it must stay in the namespace of Case; failures
// then print the case name instead of raw bytes.
void PrintTo(const Case& c, std::ostream* out) {
    *out << c.name;
}

class AssetLocatorOrder : public ::testing::TestWithParam<Case> {};

TEST_P(AssetLocatorOrder, TakesTheFirstPlaceAndRefusesAnExplicitOneThatMisses) {
    const Case& c = GetParam();
    Tree tree(c.holding);
    AssetPlaces places;
    // An explicit place that is left unset is skipped, while one that is set and misses ends the
    // search with an error. That is why the two flags are separate from the holding letters.
    if (c.setSetting)
        places.setting = tree.setting;
    if (c.setEnv)
        places.env = tree.env;
    places.programDir = tree.program;
    places.sourceTree = tree.source;
    const engine::AssetSearch found = AssetLocator::Search(places);
    const std::string expected = c.expected;
    if (expected == "error") {
        EXPECT_FALSE(found.ok());
        EXPECT_TRUE(found.folder.empty());
        return;
    }
    ASSERT_TRUE(found.ok()) << found.error;
    const fs::path want = expected == "setting"     ? tree.setting
                          : expected == "env"       ? tree.env
                          : expected == "installed" ? tree.installed
                                                    : tree.source;
    // Compares the folders on disk and not their spelling, so a path that goes through X/bin/..
    // still matches.
    EXPECT_TRUE(fs::equivalent(found.folder, want)) << found.folder;
}

// In SettingMissesIsAnError the letters "eit" fill every place but the setting, and the result is
// still an error: a wrong explicit choice must not be hidden by a fallback.
INSTANTIATE_TEST_SUITE_P(
    Places, AssetLocatorOrder,
    ::testing::Values(Case{"SettingFirst", "seit", true, true, "setting"},
                      Case{"SettingBeatsEnv", "se", true, true, "setting"},
                      Case{"SettingMissesIsAnError", "eit", true, true, "error"},
                      Case{"EnvWhenNoSetting", "eit", false, true, "env"},
                      Case{"EnvMissesIsAnError", "it", false, true, "error"},
                      Case{"InstalledBeforeTree", "it", false, false, "installed"},
                      Case{"TreeLast", "t", false, false, "tree"},
                      Case{"NothingAnywhere", "", false, false, "error"},
                      Case{"EmptyFolderIsNotAssets", "", true, false, "error"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(AssetLocator, NothingFoundNamesEveryPlaceTriedOnOneLine) {
    Tree tree("");
    AssetPlaces places;
    places.programDir = tree.program;
    places.sourceTree = tree.source;
    const engine::AssetSearch found = AssetLocator::Search(places);
    ASSERT_FALSE(found.ok());
    EXPECT_EQ(found.error.find('\n'), std::string::npos);
    EXPECT_NE(found.error.find("assetsDir"), std::string::npos) << found.error;
    EXPECT_NE(found.error.find("VARNOLT_ASSETS"), std::string::npos) << found.error;
    // The message is expected to show the derived folder in normal form, with no dot-dot parts.
    EXPECT_NE(found.error.find(tree.installed.lexically_normal().string()), std::string::npos)
        << found.error;
    EXPECT_NE(found.error.find(tree.source.string()), std::string::npos) << found.error;
}

TEST(AssetLocator, AnExplicitPlaceThatMissesIsNamedInTheError) {
    Tree tree("it");
    AssetPlaces places;
    places.env = tree.dir / "nowhere";
    // The source tree does hold assets here, so the failure comes from the explicit place alone.
    places.sourceTree = tree.source;
    const engine::AssetSearch found = AssetLocator::Search(places);
    ASSERT_FALSE(found.ok());
    EXPECT_NE(found.error.find((tree.dir / "nowhere").string()), std::string::npos) << found.error;
}

TEST(AssetLocator, TestsFindTheCheckoutsAssetsWhereverTheyRun) {
    AssetLocator::Reset();
    // No Tree is used, so this has to find a real assets folder that contains the file.
    const fs::path sound = AssetLocator::Path("sounds/audioButton.wav");
    EXPECT_TRUE(fs::exists(sound)) << sound;
}

}  // namespace
