#include <gtest/gtest.h>

#include <cstdio>
#include <string>

#include "support/TempDir.h"

namespace {

struct Result {
    int exitCode;
    std::string out;
};

Result RunProgram(const std::string& args) {
    const std::string command = std::string(VARNOLT_BIN_DIR) + "/varnolt " + args + " 2>/dev/null";
    FILE* pipe = popen(command.c_str(), "r");
    std::string out;
    char buf[512];
    while (pipe && fgets(buf, sizeof buf, pipe))
        out += buf;
    const int status = pipe ? pclose(pipe) : -1;
    return {WIFEXITED(status) ? WEXITSTATUS(status) : -1, out};
}

}  // namespace

TEST(Program, HeadlessFramesPrintSummaryLastLine) {
    TempDir dir;
    const Result r = RunProgram("--headless --frames 100 --data-dir " + dir.path().string());
    EXPECT_EQ(r.exitCode, 0);
    EXPECT_NE(r.out.find("frames=100 "), std::string::npos) << r.out;
    EXPECT_NE(r.out.find("seconds=1.667"), std::string::npos) << r.out;
    EXPECT_TRUE(std::filesystem::exists(dir / "data/prefs.db"));
}

TEST(Program, BadOptionValuesExitWithTwo) {
    for (const char* args : {"--frames abc", "--frames -5", "--seconds x", "--no-such-option",
                             "--room-server localhost", "--room-server host:99999"}) {
        EXPECT_EQ(RunProgram(args).exitCode, 2) << args;
    }
}
