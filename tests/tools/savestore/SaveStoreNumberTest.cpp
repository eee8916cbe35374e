/*
 * Checks how number keys in the save store treat bad values, from two sides. The first test gives
 * them to the save tool and expects a refusal that leaves the old values alone. The second writes
 * one with the game's own save code inside the test process, then launches the game on that folder
 * and looks at its log, its state dump and the store.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <memory>
#include <string>

#include <nlohmann/json.hpp>

#include "engine/platform/AppDirs.h"
#include "engine/platform/Device.h"
#include "engine/platform/Prefs.h"
#include "game/state/SaveLoadData.h"
#include "support/Shell.h"
#include "support/TempDir.h"

namespace {

// The two output streams are merged so that callers can count and search the refusal message
// wherever it is printed.
ShellRun Tool(const TempDir& dir, const std::string& args) {
    return Shell(std::string(VARNOLT_BIN_DIR) + "/varnolt-save --data-dir " + dir.path().string() +
                 " " + args + " 2>&1");
}

// Counts newline characters, so a last line without one is not included.
int Lines(const std::string& text) {
    return static_cast<int>(std::count(text.begin(), text.end(), '\n'));
}

}  // namespace

TEST(SaveStoreNumbers, ANumberKeyTakesOnlyItsNumbers) {
    TempDir dir;
    // Good values go in first, so that the reads after the refusals can show they were not
    // overwritten.
    ASSERT_EQ(Tool(dir, "set SaveCoin 40").exitCode, 0);
    ASSERT_EQ(Tool(dir, "set SaveBonusWinFirst '1;2;3'").exitCode, 0);
    // The quotes are for the shell, which would otherwise end the command at a semicolon. A lone
    // "--" ends the options, so a value starting with a minus is not taken for one. 99999999999 is
    // all digits but does not fit in 32 bits.
    const struct {
        const char* args;
        int exitCode;
    } cases[] = {
        {"set SaveCoin abc", 2},
        {"set SaveCoin 12x", 2},
        {"set SaveCoin 99999999999", 2},
        {"set SavePointHeroTerrain -- --3500", 2},
        {"set SaveBonusWinFirst '1;2'", 2},
        {"set SaveBonusWinFirst '1;x;3'", 2},
        {"set SaveOldDay 24-12-2026", 2},
    };
    for (const auto& c : cases) {
        const ShellRun run = Tool(dir, c.args);
        EXPECT_EQ(run.exitCode, c.exitCode) << c.args << ": " << run.output;
        EXPECT_EQ(Lines(run.output), 1) << run.output;
        EXPECT_NE(run.output.find("nothing was stored"), std::string::npos) << run.output;
    }
    // Read only after the whole table has run: a single refused command that stored something
    // would show here.
    EXPECT_EQ(Tool(dir, "get SaveCoin").output, "40\n");
    EXPECT_EQ(Tool(dir, "get SaveBonusWinFirst").output, "1;2;3\n");

    // Values the game itself writes, and keys that hold text, go in as before.
    for (const char* args : {"set SavePointHeroTerrain -- -3500", "set SaveOldDay '7;3;2019'",
                             "set SaveCoin 007", "set SaveBodyHero abc"}) {
        const ShellRun run = Tool(dir, args);
        EXPECT_EQ(run.exitCode, 0) << args << ": " << run.output;
    }
    EXPECT_EQ(Tool(dir, "get SavePointHeroTerrain").output, "-3500\n");
}

// A value the tool would refuse can still reach the disk (an edited store, an older tool): the
// game starts as usual, says which key it reset and keeps the rest.
TEST(SaveStoreNumbers, TheGameStartsOnABadNumberAndSaysWhichKeyItReset) {
    TempDir dir;
    ASSERT_EQ(Tool(dir, "set SaveCoin 250").exitCode, 0);
    {
        const engine::AppDirs dirs = engine::AppDirs::Resolve(dir.path());
        engine::Device::SetDataFolder(dirs.data);
        engine::Prefs prefs(dirs.data / "prefs.db");
        engine::Prefs::SetMain(&prefs);
        // Must be in place before SaveData. The last check of this test, where the tool reads
        // "abc" back, depends on both sides using the same value.
        game::SaveLoadData::khoaBiMat = engine::Device::UniqueIdentifier().substr(0, 5);
        game::SaveLoadData::SaveData("SaveKey", "abc", true);
        // Cleared while the object still exists, since the block's end destroys it and would leave
        // the global pointer dangling. The game is launched only after that.
        engine::Prefs::SetMain(nullptr);
    }
    // The variable applies to this one command and lets warnings through; the merged streams bring
    // the message into the output searched below.
    const ShellRun run =
        Shell("VARNOLT_LOG=warning " + std::string(VARNOLT_BIN_DIR) + "/varnolt --headless " +
              "--frames 300 --data-dir " + dir.path().string() + " --dump-state " +
              (dir / "s.json").string() + " 2>&1");
    ASSERT_EQ(run.exitCode, 0) << run.output;
    EXPECT_NE(run.output.find("SaveKey does not hold a valid number; reset to its default 0"),
              std::string::npos)
        << run.output;
    std::ifstream in(dir / "s.json");
    const nlohmann::json dump = nlohmann::json::parse(in, nullptr, false);
    EXPECT_EQ(dump["modules"]["totalKey"], 0);
    // The neighbouring key keeps its value, so one bad number does not reset the whole store.
    EXPECT_EQ(dump["modules"]["totalCoin"], 250);
    EXPECT_EQ(Tool(dir, "get SaveKey").output, "abc\n") << "left for the game's next save";
}
