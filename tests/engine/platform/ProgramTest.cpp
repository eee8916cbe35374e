#include <gtest/gtest.h>

#include <cstdio>
#include <string>

#include "support/Shell.h"
#include "support/TempDir.h"

namespace {

ShellRun RunProgram(const std::string& args) {
    return Shell(std::string(VARNOLT_BIN_DIR) + "/varnolt " + args + " 2>/dev/null");
}

}  // namespace

TEST(Program, HeadlessFramesPrintSummaryLastLine) {
    TempDir dir;
    const ShellRun r = RunProgram("--headless --frames 100 --data-dir " + dir.path().string());
    EXPECT_EQ(r.exitCode, 0);
    EXPECT_NE(r.output.find("frames=100 "), std::string::npos) << r.output;
    EXPECT_NE(r.output.find("seconds=1.667"), std::string::npos) << r.output;
    EXPECT_TRUE(std::filesystem::exists(dir / "data/prefs.db"));
}

TEST(Program, BadOptionValuesExitWithTwo) {
    for (const char* args : {"--frames abc", "--frames -5", "--seconds x", "--no-such-option",
                             "--room-server localhost", "--room-server host:99999"}) {
        EXPECT_EQ(RunProgram(args).exitCode, 2) << args;
    }
}
