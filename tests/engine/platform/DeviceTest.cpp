/*
 * Checks the device identifier through good and bad storage, and then the system language, the
 * clock, the application folders and the settings file. Calling Device::SetDataFolder again stands
 * for a new launch, so the identifier tests call it, ask for the identifier and compare. Where a
 * test needs file permissions or size limits to bite, it runs inside RunWithoutRoot, and the
 * checks after that block play the next launch. Device and Settings keep static state, so tests
 * set the folder or clear the settings before relying on them.
 */
#include <gtest/gtest.h>

#include <signal.h>
#include <sys/resource.h>

#include <cstdlib>
#include <fstream>
#include <iterator>

#include "engine/core/Log.h"
#include "engine/platform/AppDirs.h"
#include "engine/platform/Device.h"
#include "engine/platform/Settings.h"
#include "support/TempDir.h"
#include "support/WithoutRoot.h"

using namespace engine;

TEST(Device, IdentifierIsMadeOnceAndKept) {
    TempDir dir;
    Device::SetDataFolder(dir.path());
    const std::string id = Device::UniqueIdentifier();
    EXPECT_EQ(id.size(), 32u);
    Device::SetDataFolder(dir.path());  // as a new launch would
    EXPECT_EQ(Device::UniqueIdentifier(), id);
    // A different folder must give a different identifier, which shows that it belongs to the
    // folder and not to the process.
    TempDir other;
    Device::SetDataFolder(other.path());
    EXPECT_NE(Device::UniqueIdentifier(), id);
}

namespace {

namespace fs = std::filesystem;

std::string ReadAll(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// The stored form is 32 lowercase hex digits and a newline, 33 characters in all. The first
// character that is not a hex digit must be at index 32, so a stray character earlier fails.
bool IsIdentifierLine(const std::string& text) {
    return text.size() == 33 && text.back() == '\n' &&
           text.find_first_not_of("0123456789abcdef") == 32;
}

// A default-made directory iterator is the end, so equality means that there is no first entry.
bool IsEmptyFolder(const fs::path& folder) {
    return fs::directory_iterator(folder) == fs::directory_iterator();
}

const std::string kStoredId = "0123456789abcdef0123456789abcdef";

}  // namespace

TEST(Device, WriteCutShortLeavesNoHalfIdentifier) {
    TempDir dir;
    RunWithoutRoot(dir.path(), [&] {
        // The disk takes 8 bytes and no more, as when the machine dies mid-write.
        signal(SIGXFSZ, SIG_IGN);
        // Eight bytes is less than the 33 of a full identifier line, so the write cannot complete.
        const rlimit limit{8, 8};
        ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &limit), 0);
        Device::SetDataFolder(dir.path());
        const std::string id = Device::UniqueIdentifier();
        EXPECT_EQ(id.size(), 32u);
        Device::SetDataFolder(dir.path());
        EXPECT_EQ(Device::UniqueIdentifier(), id) << "the same for the whole session";
    });
    // An empty folder passes too. What is ruled out is a leftover temporary file or an identifier
    // file with only part of the line.
    for (const auto& entry : fs::directory_iterator(dir.path())) {
        EXPECT_EQ(entry.path().filename(), "device-id") << "nothing half-written is left";
        EXPECT_TRUE(IsIdentifierLine(ReadAll(entry.path())));
    }
    Device::SetDataFolder(dir.path());
    const std::string next = Device::UniqueIdentifier();
    EXPECT_TRUE(IsIdentifierLine(ReadAll(dir / "device-id"))) << "the next launch stores one";
    Device::SetDataFolder(dir.path());
    EXPECT_EQ(Device::UniqueIdentifier(), next);
}

// Each case sets up the files as a crash may have left them. A valid identifier wins over a
// leftover temporary file; in the other cases the identifier in use must also be the one stored.
TEST(Device, WhatACrashLeftBehindIsSortedOut) {
    struct Case {
        const char* name;
        const char* idFile;    // null: none
        const char* tempFile;  // null: none
        bool keepsStoredId;
    };
    const Case cases[] = {
        {"valid identifier beside a cut-short temporary file", "0123456789abcdef0123456789abcdef\n",
         "fedcba98", true},
        {"cut-short temporary file alone", nullptr, "fedcba98", false},
        {"identifier file cut short in place", "0123456789ab", nullptr, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TempDir dir;
        if (c.idFile)
            std::ofstream(dir / "device-id") << c.idFile;
        if (c.tempFile)
            std::ofstream(dir / "device-id.tmp") << c.tempFile;
        Device::SetDataFolder(dir.path());
        const std::string id = Device::UniqueIdentifier();
        if (c.keepsStoredId) {
            EXPECT_EQ(id, kStoredId);
        } else {
            // This also covers the file cut to 12 digits: it must be replaced by a full line and
            // not accepted as it is.
            EXPECT_EQ(ReadAll(dir / "device-id"), id + "\n");
        }
        Device::SetDataFolder(dir.path());
        EXPECT_EQ(Device::UniqueIdentifier(), id) << "the next launch is the same device";
    }
}

TEST(Device, ReadOnlyFolderKeepsOneIdentifierForTheSession) {
    TempDir dir;
    RunWithoutRoot(dir.path(), [&] {
        // Read and execute let the folder be listed, but without write no file can be created in
        // it. Root would bypass this.
        fs::permissions(dir.path(), fs::perms::owner_read | fs::perms::owner_exec);
        const int problemsBefore = Log::problemCount();
        Device::SetDataFolder(dir.path());
        const std::string id = Device::UniqueIdentifier();
        EXPECT_EQ(id.size(), 32u);
        Device::SetDataFolder(dir.path());
        EXPECT_EQ(Device::UniqueIdentifier(), id);
        EXPECT_TRUE(IsEmptyFolder(dir.path()));
        // The count is cumulative, so the difference is taken. Setting the folder a second time
        // must not report the problem again.
        EXPECT_EQ(Log::problemCount() - problemsBefore, 1) << "said once";
        fs::permissions(dir.path(), fs::perms::owner_all);
    });
}

TEST(Device, UnreadableIdentifierIsNotReplaced) {
    TempDir dir;
    RunWithoutRoot(dir.path(), [&] {
        std::ofstream(dir / "device-id") << kStoredId << '\n';
        // The file exists but cannot be read, which must not be taken for a missing one; otherwise
        // the real identifier would be overwritten.
        fs::permissions(dir / "device-id", fs::perms::none);
        Device::SetDataFolder(dir.path());
        const std::string id = Device::UniqueIdentifier();
        EXPECT_EQ(id.size(), 32u);
        // Even though the file can now be read, the session keeps the identifier it has already
        // handed out.
        fs::permissions(dir / "device-id", fs::perms::owner_read);
        Device::SetDataFolder(dir.path());
        EXPECT_EQ(Device::UniqueIdentifier(), id) << "the same for the whole session";
    });
    EXPECT_EQ(ReadAll(dir / "device-id"), kStoredId + "\n") << "the known identity stays";
    Device::SetDataFolder(dir.path());
    EXPECT_EQ(Device::UniqueIdentifier(), kStoredId) << "and is read at the next launch";
}

TEST(Device, NoDataFolderWritesNothingInTheWorkingFolder) {
    TempDir dir;
    const fs::path before = fs::current_path();
    // The working folder becomes an empty temporary one, so a file written to a relative path by
    // mistake would show up there.
    fs::current_path(dir.path());
    Device::SetDataFolder({});
    const std::string id = Device::UniqueIdentifier();
    Device::SetDataFolder({});
    const std::string again = Device::UniqueIdentifier();
    // Restored before the checks, since the working folder belongs to the whole process.
    fs::current_path(before);
    EXPECT_EQ(id.size(), 32u);
    EXPECT_EQ(again, id);
    EXPECT_TRUE(IsEmptyFolder(dir.path()));
}

TEST(Device, LanguageFromTheLocale) {
    const std::pair<const char*, const char*> cases[] = {{"ru_RU.UTF-8", "Russian"},
                                                         {"pt_BR", "Portuguese"},
                                                         {"C", "Unknown"},
                                                         {"zh_CN.UTF-8", "Chinese"},
                                                         {"xx_YY", "Unknown"}};
    // Both variables take precedence over LANG, so a value from the machine running the tests
    // would hide the ones set below.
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
    // An empty function brings back the real clock, which also keeps the fixed date from reaching
    // later tests.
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
    // With no root given, the data folder comes from this variable with the application's folder
    // name added.
    setenv("XDG_DATA_HOME", "/tmp/xdg-data", 1);
    EXPECT_EQ(AppDirs::Resolve().data, std::filesystem::path("/tmp/xdg-data/varnolt"));
    unsetenv("XDG_DATA_HOME");
}

TEST(Settings, MissingMeansDefaultsAndMalformedIsIgnored) {
    TempDir dir;
    Settings::Clear();
    // Neither a missing nor a malformed file is an error for the caller: lookups fall back to the
    // default passed in.
    Settings::Load(dir / "absent.json");
    EXPECT_EQ(Settings::GetString("scoreServer", "http://localhost"), "http://localhost");
    std::ofstream(dir / "bad.json") << "{ not json";
    Settings::Load(dir / "bad.json");
    EXPECT_EQ(Settings::GetInt("port", 9), 9);
    std::ofstream(dir / "good.json") << R"({"port": 8080, "host": "scores.local"})";
    Settings::Load(dir / "good.json");
    EXPECT_EQ(Settings::GetInt("port", 9), 8080);
    // The key exists but holds a number, so asking for a string gives the default and not "8080".
    EXPECT_EQ(Settings::GetString("port", "kind"), "kind");
    Settings::Clear();
}
