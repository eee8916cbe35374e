/*
 * Crashes a forked child with a fatal signal, then checks from the parent what the child left on
 * disk. The child holds a preference write, logs a line, installs the crash handler and raises the
 * signal; the parent reopens the store, takes the report and reads its text. Parent and child
 * share only the paths set before the fork, so everything checked has gone through files.
 */
#include <gtest/gtest.h>

#include <csignal>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "engine/core/Log.h"
#include "engine/platform/CrashReport.h"
#include "engine/platform/Prefs.h"
#include "support/TempDir.h"

namespace {

namespace fs = std::filesystem;

std::string ReadAll(const fs::path& path) {
    std::ifstream in(path);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

fs::path stateFolder;
fs::path storeFile;
// The callback given to Install captures nothing, so it reaches the store through this pointer.
engine::Prefs* store = nullptr;

// What the game does: a write held in the store, a log line, then a fault.
[[noreturn]] void CrashWithAnUncommittedWrite(int signal) {
    engine::Prefs prefs(storeFile);
    store = &prefs;
    prefs.SetInt("coins", 4321);
    // The report is expected to contain an info line, so that level must be on before the line is
    // logged.
    engine::Log::SetLevel(engine::Log::Level::info);
    engine::Log::Info("segment placed just before the fault");
    engine::CrashReport::Install(stateFolder, "9.8.7", [] { store->Flush(); });
    std::raise(signal);
    // Keeps the promise not to return if raise comes back. For SIGSEGV or SIGFPE the child would
    // then die of the wrong signal and the test would fail.
    std::abort();
}

class CrashReportTest : public ::testing::TestWithParam<int> {
protected:
    void SetUp() override {
        // Forked, not re-run: the child must write into this test's folder.
        GTEST_FLAG_SET(death_test_style, "fast");
        // Set in the parent before the death test forks, so the child inherits the same paths.
        stateFolder = dir / "state";
        storeFile = dir / "prefs.db";
        fs::create_directories(stateFolder);
    }
    TempDir dir;
};

TEST_P(CrashReportTest, AFatalSignalCommitsTheStoreThenWritesTheReportAnnouncedOnce) {
    const int signal = GetParam();
    // The handler must let the process die of the original signal, not exit normally. The empty
    // pattern accepts whatever the child prints.
    EXPECT_EXIT(CrashWithAnUncommittedWrite(signal), ::testing::KilledBySignal(signal), "");

    // The save survived: the held write was committed by the handler.
    engine::Prefs reopened(storeFile);
    EXPECT_EQ(reopened.GetInt("coins"), 4321);

    const auto report = engine::CrashReport::TakeUnannounced(stateFolder);
    ASSERT_TRUE(report.has_value());
    EXPECT_EQ(report->parent_path(), stateFolder);
    // Searching backwards from position 0 can only match at the start, so this is a prefix test.
    EXPECT_EQ(report->filename().string().rfind("crash-", 0), 0u);
    const std::string text = ReadAll(*report);
    EXPECT_NE(text.find("Varnolt Run 9.8.7"), std::string::npos) << text;
    // The abbreviation has no SIG prefix: SIGSEGV is looked for as "(SEGV)".
    EXPECT_NE(text.find(std::string("(") + sigabbrev_np(signal) + ")"), std::string::npos) << text;
    EXPECT_NE(text.find("backtrace:\n"), std::string::npos) << text;
    EXPECT_NE(text.find("[info] segment placed just before the fault"), std::string::npos) << text;

    const std::string notice = engine::CrashReport::Notice(*report);
    EXPECT_EQ(notice.find('\n'), std::string::npos);
    EXPECT_NE(notice.find(report->string()), std::string::npos);
    // The next start is told once; the report itself stays.
    EXPECT_FALSE(engine::CrashReport::TakeUnannounced(stateFolder).has_value());
    EXPECT_TRUE(fs::exists(*report));
}

INSTANTIATE_TEST_SUITE_P(Signals, CrashReportTest, ::testing::Values(SIGSEGV, SIGABRT, SIGFPE),
                         [](const auto& info) { return std::string(sigabbrev_np(info.param)); });

TEST(CrashReportNotice, NothingToSayAfterACleanSessionOrWhenTheReportIsGone) {
    TempDir dir;
    EXPECT_FALSE(engine::CrashReport::TakeUnannounced(dir.path()).has_value());
    // The marker names a report that was never written. The temporary stream closes at the end of
    // the statement, so the marker is on disk before it is read.
    std::ofstream(dir / "last-crash") << (dir / "crash-1.txt").string();
    EXPECT_FALSE(engine::CrashReport::TakeUnannounced(dir.path()).has_value());
    EXPECT_FALSE(fs::exists(dir / "last-crash"));
}

}  // namespace
