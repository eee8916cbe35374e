/*
 * Runs the program headless with a screenshot option, then checks the written PNG from outside
 * through its header and raw bytes, or checks the exit code when no picture can result. Each test
 * that writes a picture works in its own temporary folder.
 */
#include <gtest/gtest.h>

#include <stb/stb_image.h>

#include <cstdio>
#include <fstream>
#include <iterator>
#include <string>

#include "support/TempDir.h"

namespace {

// std::system returns a wait status, not the exit code, so it has to be decoded. A run ended by a
// signal gives -1, which matches none of the codes expected here.
int RunVarnolt(const std::string& args) {
    const std::string command =
        std::string(VARNOLT_BIN_DIR) + "/varnolt " + args + " >/dev/null 2>&1";
    const int status = std::system(command.c_str());
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

std::string Bytes(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
}

}  // namespace

TEST(ScreenshotProgram, HeadlessExampleWritesTheSamePictureEveryRun) {
    TempDir dir;
    const std::string common =
        "--headless --example render --frames 20 --seed 1 --data-dir " + dir.path().string();
    ASSERT_EQ(RunVarnolt(common + " --screenshot " + (dir / "a.png").string()), 0);
    ASSERT_EQ(RunVarnolt(common + " --screenshot " + (dir / "b.png").string()), 0);
    int w = 0, h = 0, n = 0;
    ASSERT_TRUE(stbi_info((dir / "a.png").c_str(), &w, &h, &n));
    EXPECT_EQ(w, 480);
    EXPECT_EQ(h, 800);
    // Comparing inside EXPECT_TRUE keeps a failure from printing two binary files.
    EXPECT_TRUE(Bytes(dir / "a.png") == Bytes(dir / "b.png")) << "the pictures differ";
}

TEST(ScreenshotProgram, WindowSizeSetsThePictureSize) {
    TempDir dir;
    ASSERT_EQ(RunVarnolt("--headless --window 320x200 --frames 2 --screenshot " +
                         (dir / "s.png").string() + " --data-dir " + dir.path().string()),
              0);
    int w = 0, h = 0, n = 0;
    ASSERT_TRUE(stbi_info((dir / "s.png").c_str(), &w, &h, &n));
    EXPECT_EQ(w, 320);
    EXPECT_EQ(h, 200);
}

TEST(ScreenshotProgram, BadWindowSizesAndExamplesExitWithTwo) {
    for (const char* args : {"--window 0x5", "--window 12", "--window 99999x2", "--window x",
                             "--window 10x-3", "--example nope"}) {
        EXPECT_EQ(RunVarnolt(std::string("--headless --frames 1 ") + args), 2) << args;
    }
}

TEST(ScreenshotProgram, UnwritableScreenshotFailsTheRun) {
    TempDir dir;
    // A plain file stands where the path needs a folder, so file/sub cannot be created. The
    // expected code is 1, distinct from the 2 for bad options.
    std::ofstream(dir / "file") << "x";
    EXPECT_EQ(RunVarnolt("--headless --frames 1 --screenshot " + (dir / "file/sub/s.png").string() +
                         " --data-dir " + dir.path().string()),
              1);
}
