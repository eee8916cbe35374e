/*
 * Runs the built program through the shell and judges it by its exit code and printed text.
 * RunProgram discards standard error, so its callers see the normal output alone, while the test
 * of refusal messages builds its own command that merges both streams.
 */
#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <string_view>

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
    // The trailing space stops a longer number such as frames=1000 from matching.
    EXPECT_NE(r.output.find("frames=100 "), std::string::npos) << r.output;
    // 100 frames at 60 to the second make 100 / 60 = 1.667 seconds.
    EXPECT_NE(r.output.find("seconds=1.667"), std::string::npos) << r.output;
    EXPECT_TRUE(std::filesystem::exists(dir / "data/prefs.db"));
}

TEST(Program, BadOptionValuesExitWithTwo) {
    for (const char* args : {"--frames abc", "--frames -5", "--seconds x", "--no-such-option",
                             "--room-server localhost", "--room-server host:99999"}) {
        EXPECT_EQ(RunProgram(args).exitCode, 2) << args;
    }
}

// A bad bound of the run is refused in one short line that names the option and the value.
TEST(Program, BadRunBoundsAreRefusedInOneShortLine) {
    for (const char* args : {"--frames abc", "--frames 0", "--frames 2.5", "--frames 99999999999999999999",
                             "--seconds -1", "--seconds nan", "--seconds inf"}) {
        // "--frames abc" splits at the space into option "--frames" and value "abc".
        const std::string option(args, std::string_view(args).find(' '));
        const std::string value(std::string_view(args).substr(option.size() + 1));
        const ShellRun r = Shell(std::string(VARNOLT_BIN_DIR) + "/varnolt --headless " + args + " 2>&1");
        EXPECT_EQ(r.exitCode, 2) << args;
        // The first line break must also be the last character, so a second line fails here.
        EXPECT_EQ(r.output.find('\n'), r.output.size() - 1) << r.output;
        EXPECT_LT(r.output.size(), 120u) << r.output;
        EXPECT_NE(r.output.find(option + ": "), std::string::npos) << r.output;
        EXPECT_NE(r.output.find("\"" + value + "\""), std::string::npos) << r.output;
    }
}
