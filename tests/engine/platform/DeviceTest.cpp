#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>

#include "engine/platform/AppDirs.h"
#include "engine/platform/Device.h"
#include "engine/platform/Settings.h"
#include "support/TempDir.h"

using namespace engine;

TEST(Device, IdentifierIsMadeOnceAndKept) {
    TempDir dir;
    Device::SetDataFolder(dir.path());
    const std::string id = Device::UniqueIdentifier();
    EXPECT_EQ(id.size(), 32u);
    Device::SetDataFolder(dir.path());  // as a new launch would
    EXPECT_EQ(Device::UniqueIdentifier(), id);
    TempDir other;
    Device::SetDataFolder(other.path());
    EXPECT_NE(Device::UniqueIdentifier(), id);
}

TEST(Device, LanguageFromTheLocale) {
    const std::pair<const char*, const char*> cases[] = {{"ru_RU.UTF-8", "Russian"},
                                                         {"pt_BR", "Portuguese"},
                                                         {"C", "Unknown"},
                                                         {"zh_CN.UTF-8", "Chinese"},
                                                         {"xx_YY", "Unknown"}};
    unsetenv("LC_ALL");
    unsetenv("LC_MESSAGES");
    for (auto [locale, language] : cases) {
        setenv("LANG", locale, 1);
        EXPECT_EQ(Device::SystemLanguage(), language) << locale;
    }
}

TEST(Device, InjectedClock) {
    Device::SetClock([] { return DateTime{2026, 12, 24, 8, 30, 0}; });
    EXPECT_EQ(Device::Now().day, 24);
    Device::SetClock({});
    EXPECT_GE(Device::Now().year, 2024);
}

TEST(AppDirs, DataDirPutsAllFoldersUnderOneRoot) {
    TempDir dir;
    const AppDirs dirs = AppDirs::Resolve(dir.path());
    ASSERT_TRUE(dirs.Create());
    for (const auto& p : {dirs.data, dirs.config, dirs.state}) {
        EXPECT_EQ(p.parent_path(), dir.path());
        EXPECT_TRUE(std::filesystem::is_directory(p));
    }
    setenv("XDG_DATA_HOME", "/tmp/xdg-data", 1);
    EXPECT_EQ(AppDirs::Resolve().data, std::filesystem::path("/tmp/xdg-data/varnolt"));
    unsetenv("XDG_DATA_HOME");
}

TEST(Settings, MissingMeansDefaultsAndMalformedIsIgnored) {
    TempDir dir;
    Settings::Clear();
    Settings::Load(dir / "absent.json");
    EXPECT_EQ(Settings::GetString("scoreServer", "http://localhost"), "http://localhost");
    std::ofstream(dir / "bad.json") << "{ not json";
    Settings::Load(dir / "bad.json");
    EXPECT_EQ(Settings::GetInt("port", 9), 9);
    std::ofstream(dir / "good.json") << R"({"port": 8080, "host": "scores.local"})";
    Settings::Load(dir / "good.json");
    EXPECT_EQ(Settings::GetInt("port", 9), 8080);
    EXPECT_EQ(Settings::GetString("port", "kind"), "kind");
    Settings::Clear();
}
