/*
 * Installs the built game and its assets under a temporary prefix, runs it headless through a
 * shell, and judges from the exit code and the log which assets folder it chose.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "engine/platform/AssetLocator.h"
#include "support/Shell.h"
#include "support/TempDir.h"

namespace {

namespace fs = std::filesystem;

// The program copied to X/bin with the assets in X/share/varnolt, as a package installs it.
class InstalledProgram : public ::testing::Test {
protected:
    void SetUp() override {
        fs::create_directories(dir / "X/bin");
        fs::copy_file(fs::path(VARNOLT_BIN_DIR) / "varnolt", program);
        const fs::path assets = engine::AssetLocator::Folder();
        ASSERT_FALSE(assets.empty());
        fs::create_directories(dir / "X/share/varnolt");
        fs::copy(assets, dir / "X/share/varnolt", fs::copy_options::recursive);
    }
    // Starting in / keeps a relative path from finding the source tree's assets. The tester's own
    // VARNOLT_ASSETS is removed first, and env then applies the assignments, so a value passed in
    // here still takes effect.
    std::string Command(const std::string& env) const {
        return "cd / && env -u VARNOLT_ASSETS VARNOLT_LOG=info " + env + " " + program.string() +
               " --headless --frames 3 --data-dir " + (dir / "data").string();
    }

    TempDir dir;
    // Declared after dir because its initialiser reads dir.
    fs::path program = dir / "X/bin/varnolt";
};

TEST_F(InstalledProgram, RunFromTheRootItLogsTheInstalledAssetsFolder) {
    const ShellRun run = Shell(Command("") + " 2>&1");
    EXPECT_EQ(run.exitCode, 0) << run.output;
    EXPECT_NE(run.output.find("assets: using " + (dir / "X/share/varnolt").string()),
              std::string::npos)
        << run.output;
}

TEST_F(InstalledProgram, AnAssetsVariableThatMissesExitsOneNamingWhereItLooked) {
    const ShellRun run = Shell(Command("VARNOLT_ASSETS=/nowhere") + " 2>&1");
    EXPECT_EQ(run.exitCode, 1) << run.output;
    EXPECT_NE(run.output.find("/nowhere"), std::string::npos) << run.output;
    EXPECT_EQ(run.output.find("frames="), std::string::npos) << run.output;
}

}  // namespace
