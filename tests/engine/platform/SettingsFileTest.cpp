/*
 * Checks how desktop choices travel between the typed DesktopSettings, the static Settings store
 * and settings.json on disk. A test usually writes or loads the file, reads or changes the
 * choices, saves, and then either reloads through Settings or parses the file directly. The store
 * is shared by the whole process, so the fixture empties it around each test, and each test has
 * its own folder.
 */
#include <gtest/gtest.h>

#include <cctype>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include <nlohmann/json.hpp>

#include "engine/core/Log.h"
#include "engine/platform/DesktopSettings.h"
#include "engine/platform/Settings.h"
#include "support/TempDir.h"

namespace {

using engine::DesktopSettings;
using engine::Settings;
using nlohmann::json;

class SettingsFileTest : public ::testing::Test {
protected:
    // Clearing on both sides keeps values loaded or set by one test from leaking into the next,
    // even when a test stops early on a failed ASSERT.
    void SetUp() override { Settings::Clear(); }
    void TearDown() override { Settings::Clear(); }

    std::filesystem::path File() const { return dir / "settings.json"; }
    // The temporary stream closes at the end of the statement, so the text is on disk before a
    // following Load reads it.
    void Write(const std::string& text) const { std::ofstream(File()) << text; }
    // Parses the file afresh on each call and bypasses Settings, so it shows what was really
    // stored. Broken JSON throws and fails the test.
    json ReadBack() const {
        std::ifstream in(File());
        return json::parse(in);
    }
    // What the next launch reads.
    void Restart() {
        // Without the Clear, values still in memory could hide a choice that Save never wrote.
        Settings::Clear();
        Settings::Load(File());
    }

    TempDir dir;
};

TEST_F(SettingsFileTest, EveryDesktopChoiceSurvivesARestart) {
    Settings::Load(File());
    DesktopSettings chosen;
    // The choices whose defaults the next test lists all differ from them here, so a field lost on
    // the way to disk would come back as its default and be noticed.
    chosen.fullscreen = true;
    chosen.windowWidth = 1280;
    chosen.windowHeight = 720;
    // A negative position is a valid choice and must not be taken for an unset one.
    chosen.windowX = -40;
    chosen.windowY = 35;
    chosen.vsync = false;
    // Zero means no cap here, and must be read back as a stored value rather than as a missing
    // one. The zero music volume below checks the same.
    chosen.frameCap = 0;
    chosen.pauseOnFocusLoss = false;
    chosen.muteOnFocusLoss = false;
    chosen.masterVolume = 35;
    chosen.musicVolume = 0;
    chosen.effectsVolume = 80;
    chosen.uiScale = 175;
    chosen.reducedMotion = true;
    chosen.colourAid = true;
    ASSERT_TRUE(chosen.Save());
    Restart();
    const DesktopSettings read = DesktopSettings::Read();
    EXPECT_TRUE(read.fullscreen);
    EXPECT_EQ(read.windowWidth, 1280);
    EXPECT_EQ(read.windowHeight, 720);
    EXPECT_EQ(read.windowX, -40);
    EXPECT_EQ(read.windowY, 35);
    EXPECT_FALSE(read.vsync);
    EXPECT_EQ(read.frameCap, 0);
    EXPECT_FALSE(read.pauseOnFocusLoss);
    EXPECT_FALSE(read.muteOnFocusLoss);
    EXPECT_EQ(read.masterVolume, 35);
    EXPECT_EQ(read.musicVolume, 0);
    EXPECT_EQ(read.effectsVolume, 80);
    EXPECT_EQ(read.uiScale, 175);
    EXPECT_TRUE(read.reducedMotion);
    EXPECT_TRUE(read.colourAid);
    EXPECT_EQ(ReadBack()["schemaVersion"], Settings::kSchemaVersion);
    EXPECT_EQ(ReadBack()["access.colourAid"], true) << "the colour look reads this key";
}

TEST_F(SettingsFileTest, AFreshFileMeansTheDefaults) {
    Settings::Load(File());
    const DesktopSettings read = DesktopSettings::Read();
    EXPECT_FALSE(read.fullscreen);
    EXPECT_TRUE(read.vsync);
    EXPECT_EQ(read.frameCap, 60);
    EXPECT_TRUE(read.pauseOnFocusLoss) << "pause on focus loss is on by default";
    EXPECT_TRUE(read.muteOnFocusLoss) << "mute on focus loss is on by default";
    EXPECT_EQ(read.masterVolume, 100);
    EXPECT_EQ(read.uiScale, 100);
    // The position has no default number: an empty optional tells it apart from a window stored at
    // 0.
    EXPECT_FALSE(read.windowX.has_value());
}

// One key of the file and the value that spoils it. Holding the value as json lets one table mix
// wrong types with numbers that are out of range.
struct MalformedCase {
    const char* key;
    json bad;
};

class MalformedValue : public SettingsFileTest, public ::testing::WithParamInterface<MalformedCase> {};

// Each bad value falls back to its own default; every other choice keeps its stored value.
TEST_P(MalformedValue, DefaultsAloneAndIsReportedOnce) {
    // Starts from a file in which each value is valid, so the single replacement below is the only
    // cause of a problem.
    json file = {{"schemaVersion", 1},       {"window.mode", "fullscreen"},
                 {"window.width", 1000},     {"window.height", 700},
                 {"video.vsync", false},     {"video.frameCap", 120},
                 {"focus.pause", false},     {"audio.master", 40},
                 {"audio.music", 30},        {"ui.scale", 150},
                 {"access.reducedMotion", true}};
    file[GetParam().key] = GetParam().bad;
    Write(file.dump());
    Settings::Load(File());
    // Counted after Load, so the difference covers the two reads alone.
    const int problemsBefore = engine::Log::problemCount();
    const DesktopSettings read = DesktopSettings::Read();
    DesktopSettings::Read();
    EXPECT_EQ(engine::Log::problemCount(), problemsBefore + 1) << "reported once, not per read";

    const std::string key = GetParam().key;
    const DesktopSettings defaults;
    // The stored value is expected unless this key is the spoiled one. With video.frameCap set to
    // 75, frameCap must be the default while masterVolume stays 40.
    EXPECT_EQ(read.fullscreen, key == "window.mode" ? defaults.fullscreen : true);
    EXPECT_EQ(read.windowWidth, key == "window.width" ? defaults.windowWidth : 1000);
    EXPECT_EQ(read.windowHeight, 700);
    EXPECT_EQ(read.vsync, key == "video.vsync" ? defaults.vsync : false);
    EXPECT_EQ(read.frameCap, key == "video.frameCap" ? defaults.frameCap : 120);
    EXPECT_FALSE(read.pauseOnFocusLoss);
    EXPECT_EQ(read.masterVolume, key == "audio.master" ? defaults.masterVolume : 40);
    EXPECT_EQ(read.musicVolume, key == "audio.music" ? defaults.musicVolume : 30);
    EXPECT_EQ(read.uiScale, key == "ui.scale" ? defaults.uiScale : 150);
    EXPECT_TRUE(read.reducedMotion);
}

// The table covers an unknown word, wrong types, a negative size, a volume one above 100, a scale
// one below 100, a fraction, and a cap of 75 that is not among the offered steps.
INSTANTIATE_TEST_SUITE_P(
    Table, MalformedValue,
    ::testing::Values(MalformedCase{"window.mode", "maximised"},
                      MalformedCase{"window.width", -5},
                      MalformedCase{"video.vsync", "yes"},
                      MalformedCase{"video.frameCap", 75},
                      MalformedCase{"audio.master", 101},
                      MalformedCase{"audio.music", "loud"},
                      MalformedCase{"ui.scale", 99},
                      MalformedCase{"ui.scale", 1.5}),
    [](const auto& info) {
        // Test names must be unique and free of dots. The index separates the two ui.scale cases,
        // which become ui_scale_6 and ui_scale_7.
        std::string name = std::string(info.param.key) + "_" + std::to_string(info.index);
        for (char& c : name)
            c = std::isalnum(static_cast<unsigned char>(c)) ? c : '_';
        return name;
    });

TEST_F(SettingsFileTest, SavingKeepsUnknownKeysAndOutsideAddressesButNotSessionOverrides) {
    Write(R"({"scoreServer": "https://scores.example/", "futureThing": {"a": [1, 2]},
              "audio.music": 70})");
    Settings::Load(File());
    // A command-line value holds for this session only.
    Settings::Set("roomServer", "10.0.0.1:7777");
    // This key is also in the file, so the session value hides the stored one without replacing
    // it: Save must write the file's address, while GetString goes on returning the override.
    Settings::Set("scoreServer", "http://127.0.0.1:9999/");
    DesktopSettings changed = DesktopSettings::Read();
    changed.effectsVolume = 20;
    ASSERT_TRUE(changed.Save());

    const json saved = ReadBack();
    EXPECT_EQ(saved["scoreServer"], "https://scores.example/");
    EXPECT_EQ(saved["futureThing"], json::parse(R"({"a": [1, 2]})"));
    EXPECT_EQ(saved["audio.music"], 70);
    EXPECT_EQ(saved["audio.effects"], 20);
    EXPECT_FALSE(saved.contains("roomServer"));
    // No temporary file may stay beside the settings after a successful save.
    EXPECT_FALSE(std::filesystem::exists(File().string() + ".tmp"));
    EXPECT_EQ(Settings::GetString("scoreServer", ""), "http://127.0.0.1:9999/")
        << "the override still holds in this session";
}

TEST_F(SettingsFileTest, AnUnreadableFileIsKeptAsideNotOverwritten) {
    // The object is never closed, so the text does not parse. Even the complete scoreServer entry
    // in it is ignored, and the caller's fallback is returned.
    const std::string broken = "{\"scoreServer\": \"https://scores.example/\",";
    Write(broken);
    Settings::Load(File());
    EXPECT_EQ(Settings::GetString("scoreServer", "default"), "default");
    ASSERT_TRUE(DesktopSettings::Read().Save());

    int kept = 0;
    // The folder is searched by prefix because the rest of the name is not fixed. Exactly one copy
    // with the original text must exist after the save.
    for (const auto& entry : std::filesystem::directory_iterator(dir.path())) {
        const std::string name = entry.path().filename().string();
        if (name.starts_with("settings.json.malformed-")) {
            std::ifstream in(entry.path());
            std::stringstream text;
            text << in.rdbuf();
            EXPECT_EQ(text.str(), broken);
            ++kept;
        }
    }
    EXPECT_EQ(kept, 1);
    EXPECT_EQ(ReadBack()["schemaVersion"], Settings::kSchemaVersion);
}

TEST_F(SettingsFileTest, ANewerGamesFileKeepsItsVersion) {
    Write(R"({"schemaVersion": 7, "audio.master": 50})");
    Settings::Load(File());
    EXPECT_EQ(Settings::loadedSchemaVersion(), 7);
    EXPECT_EQ(DesktopSettings::Read().masterVolume, 50);
    ASSERT_TRUE(Settings::Save());
    // Saving must keep the loaded 7 instead of stamping the file with kSchemaVersion.
    EXPECT_EQ(ReadBack()["schemaVersion"], 7);
}

TEST(FrameCaps, CycleThroughThirtySixtyHundredTwentyAndUnlimited) {
    EXPECT_EQ(DesktopSettings::NextFrameCap(30), 60);
    EXPECT_EQ(DesktopSettings::NextFrameCap(60), 120);
    EXPECT_EQ(DesktopSettings::NextFrameCap(120), 0);
    EXPECT_EQ(DesktopSettings::NextFrameCap(0), 30);
    // A cap outside the cycle starts again at 30.
    EXPECT_EQ(DesktopSettings::NextFrameCap(75), 30);
}

}  // namespace
