/*
 * Launches the built game twice on one folder and then opens its store directly, to check the
 * launch count and the scrambled copies kept beside plain values. The program has exited before
 * the store is opened, so what is read is what reached the disk.
 */
#include <gtest/gtest.h>

#include <cstdio>
#include <string>

#include "engine/platform/Device.h"
#include "engine/platform/Prefs.h"
#include "game/state/SaveLoadData.h"
#include "support/TempDir.h"

namespace {

int RunProgram(const std::string& args) {
    const std::string command =
        std::string(VARNOLT_BIN_DIR) + "/varnolt " + args + " >/dev/null 2>&1";
    const int status = std::system(command.c_str());
    // std::system returns a wait status, not the exit code itself. A program killed by a signal
    // gives -1 and so cannot pass for success.
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

}  // namespace

TEST(LaunchProgram, EachLaunchIsCountedAndEveryValueChecksWithItsTwin) {
    TempDir dir;
    // Enough frames to pass the loading screen (about 3.2 s at 60 frames a second).
    const std::string args = "--headless --frames 300 --data-dir " + dir.path().string();
    for (int launch = 1; launch <= 2; ++launch) {
        ASSERT_EQ(RunProgram(args), 0);
        engine::Prefs prefs(dir / "data/prefs.db");
        EXPECT_EQ(prefs.GetInt("SaveTotalUseGame"), launch);
    }

    engine::Prefs prefs(dir / "data/prefs.db");
    // The key comes from the device identifier, so this process has to point at the program's own
    // data folder before asking for it.
    engine::Device::SetDataFolder(dir / "data");
    const std::string key = engine::Device::UniqueIdentifier().substr(0, 5);
    for (const char* name : {"SaveOldDay", "SaveCheckInviteFB"}) {
        const std::string plain = prefs.GetString(name);
        EXPECT_FALSE(plain.empty()) << name;
        // The twin is stored under the same name with "mh" added. Unscrambled with the key, it
        // must give back the plain text.
        EXPECT_EQ(
            game::SaveLoadData::GiaiMaVigenere(prefs.GetString(std::string(name) + "mh"), key),
            plain)
            << name;
    }
    EXPECT_EQ(prefs.GetInt("SaveVersionCode"), 2);
    EXPECT_TRUE(prefs.HasKey("GetKeyYear"));
    EXPECT_TRUE(prefs.HasKey("GetSkisYear"));
}
