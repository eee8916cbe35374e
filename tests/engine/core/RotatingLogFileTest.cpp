/*
 * Writes numbered lines of known length through the log, closes it, and then reads the files on
 * disk to see where each line ended up. The plain name holds the newest lines and a higher suffix
 * means older ones. Because every numbered line takes 10 bytes, the first line of a file tells
 * which rotation made it.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "engine/core/RotatingLogFile.h"
#include "support/TempDir.h"

namespace {

namespace fs = std::filesystem;

// A missing or empty file gives an empty string, so the comparison fails instead of throwing.
std::string FirstLine(const fs::path& path) {
    std::ifstream in(path);
    std::string line;
    std::getline(in, line);
    return line;
}

// Lines of 10 bytes with their line feed ("line 0000\n"), numbered in the order written.
void WriteLines(engine::RotatingLogFile& log, int from, int count) {
    for (int i = from; i < from + count; ++i) {
        // The zero padding keeps the text at 9 characters up to number 9999; a longer number would
        // upset the byte counts the tests rely on.
        char text[16];
        std::snprintf(text, sizeof text, "line %04d", i);
        log.WriteLine(text);
    }
}

TEST(RotatingLogFile, KeepsFiveFilesOfAtMostTheLimitAndDropsTheOldest) {
    TempDir dir;
    engine::RotatingLogFile log;
    ASSERT_TRUE(log.Open(dir / "state/varnolt.log", 100, 5));
    WriteLines(log, 0, 100);  // 1000 bytes: ten files' worth, only five kept
    log.Close();

    int files = 0;
    for (const auto& entry : fs::directory_iterator(dir / "state")) {
        ++files;
        EXPECT_LE(fs::file_size(entry.path()), 100u) << entry.path();
    }
    EXPECT_EQ(files, 5);
    EXPECT_EQ(FirstLine(dir / "state/varnolt.log"), "line 0090");  // newest in the plain name
    EXPECT_EQ(FirstLine(dir / "state/varnolt.log.1"), "line 0080");
    EXPECT_EQ(FirstLine(dir / "state/varnolt.log.4"), "line 0050");
    EXPECT_FALSE(fs::exists(dir / "state/varnolt.log.5"));
}

TEST(RotatingLogFile, ReopeningCountsWhatTheFileAlreadyHolds) {
    TempDir dir;
    engine::RotatingLogFile log;
    ASSERT_TRUE(log.Open(dir / "varnolt.log", 100, 5));
    WriteLines(log, 0, 9);  // 90 bytes
    log.Close();
    ASSERT_TRUE(log.Open(dir / "varnolt.log", 100, 5));
    WriteLines(log, 9, 2);  // the second line would pass 100 bytes
    log.Close();
    EXPECT_EQ(fs::file_size(dir / "varnolt.log.1"), 100u);
    EXPECT_EQ(FirstLine(dir / "varnolt.log"), "line 0010");
}

TEST(RotatingLogFile, ALineLongerThanTheLimitIsStillWrittenWhole) {
    TempDir dir;
    engine::RotatingLogFile log;
    ASSERT_TRUE(log.Open(dir / "varnolt.log", 10, 5));
    log.WriteLine(std::string(50, 'x'));
    log.WriteLine("after");
    log.Close();
    EXPECT_EQ(FirstLine(dir / "varnolt.log.1"), std::string(50, 'x'));
    EXPECT_EQ(FirstLine(dir / "varnolt.log"), "after");
}

}  // namespace
