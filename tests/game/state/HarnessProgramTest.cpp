/*
 * Runs the built game as a separate process and judges it by exit code, printed output, state dump
 * and save files. Bad arguments have to stop it with code 2 before a game starts, while good runs
 * have to leave a readable JSON dump. Varnolt runs any command line, and RunAndDump adds the
 * headless flags, expects success and parses the dump. Tests that launch twice pass the same
 * folder so that the second run finds the first one's saves.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include <nlohmann/json.hpp>

#include "support/Shell.h"
#include "support/TempDir.h"

namespace {

ShellRun Varnolt(const std::string& args) {
    // Error output is merged into standard output, so the messages searched for below are found
    // whichever stream they went to.
    return Shell(std::string(VARNOLT_BIN_DIR) + "/varnolt " + args + " 2>&1");
}

std::string Fixture(const std::string& name) {
    // VARNOLT_SOURCE_DIR must be set in the environment, since a std::string cannot be built from
    // a null pointer.
    return std::string(std::getenv("VARNOLT_SOURCE_DIR")) + "/tests/fixtures/input/" + name;
}

TEST(Harness, MalformedScriptLineExitsTwoBeforeStartNamingFileAndLine) {
    TempDir dir;
    std::ofstream(dir / "bad.txt") << "# comment\n3 swipe sideways\n";
    const ShellRun run = Varnolt("--headless --frames 5 --data-dir " + dir.path().string() +
                                " --input " + (dir / "bad.txt").string() + " --dump-state " +
                                (dir / "s.json").string());
    EXPECT_EQ(run.exitCode, 2) << run.output;
    EXPECT_NE(run.output.find((dir / "bad.txt").string() + ":2:"), std::string::npos)
        << run.output;
    EXPECT_EQ(run.output.find("frames="), std::string::npos) << "the game started";
    // A refused start must leave the player's data alone, so not even an empty store may appear.
    EXPECT_FALSE(std::filesystem::exists(dir / "data/prefs.db"));
}

TEST(Harness, UnreadableScriptAndUnwritableDumpExitTwo) {
    TempDir dir;
    const std::string data = " --headless --frames 5 --data-dir " + dir.path().string();
    const ShellRun noScript = Varnolt("--input " + (dir / "none.txt").string() + data);
    EXPECT_EQ(noScript.exitCode, 2);
    EXPECT_NE(noScript.output.find("none.txt"), std::string::npos) << noScript.output;
    // The folders no/such do not exist, so the dump file cannot be created there.
    const ShellRun noDump = Varnolt("--dump-state " + (dir / "no/such/s.json").string() + data);
    EXPECT_EQ(noDump.exitCode, 2);
    EXPECT_NE(noDump.output.find("s.json"), std::string::npos) << noDump.output;
}

TEST(Harness, DumpAtExitHoldsModulesActivePagesAndTheHero) {
    TempDir dir;
    // Five seconds end the run while the menu is still up. The same script given 13 seconds gets
    // into play, as a later test shows.
    const ShellRun run = Varnolt("--headless --seconds 5 --data-dir " + dir.path().string() +
                                " --input " + Fixture("menu-run.txt") + " --dump-state " +
                                (dir / "s.json").string());
    ASSERT_EQ(run.exitCode, 0) << run.output;
    std::ifstream in(dir / "s.json");
    const nlohmann::json dump = nlohmann::json::parse(in, nullptr, false);
    ASSERT_TRUE(dump.is_object()) << "the dump is not JSON";
    EXPECT_EQ(dump["modules"]["statusGame"], "menu");
    EXPECT_EQ(dump["modules"]["totalUseGame"], 1);
    EXPECT_TRUE(dump["active"].is_array());
    ASSERT_TRUE(dump["hero"].is_object());
    EXPECT_EQ(dump["hero"]["position"].size(), 3u);
    EXPECT_EQ(dump["hero"]["lane"], 0);
    EXPECT_TRUE(dump["hero"]["clip"].is_string());
}

nlohmann::json RunAndDump(const TempDir& dir, const std::string& args) {
    const std::string dump = (dir / "s.json").string();
    // Remove an earlier launch's dump, so that a run which writes none cannot pass on old state.
    std::filesystem::remove(dump);
    const ShellRun run = Varnolt("--headless --data-dir " + dir.path().string() + " " + args +
                                 " --dump-state " + dump);
    EXPECT_EQ(run.exitCode, 0) << run.output;
    std::ifstream in(dump);
    return nlohmann::json::parse(in, nullptr, false);
}

TEST(Harness, TapToPlayThenASwipeAndTwoKeysEndInTheRightLane) {
    TempDir dir;
    const nlohmann::json dump =
        RunAndDump(dir, "--input " + Fixture("menu-run.txt") + " --seconds 13");
    ASSERT_TRUE(dump.is_object());
    EXPECT_EQ(dump["modules"]["statusGame"], "play");
    ASSERT_TRUE(dump["hero"].is_object());
    EXPECT_EQ(dump["hero"]["lane"], 1);
    // Lane 1 lies at x = 5. The small tolerance also requires the sideways move to have finished
    // by the time of the dump.
    EXPECT_NEAR(dump["hero"]["position"][0].get<double>(), 5, 0.01);
    // Contacts with the ground clear the hero's clip mark, while the run clip plays on.
    EXPECT_EQ(dump["hero"]["clip"], "runNormal");
}

TEST(Harness, ChoosingJapaneseFromTheLanguageListHoldsForTheNextLaunch) {
    TempDir dir;
    const nlohmann::json chosen =
        RunAndDump(dir, "--input " + Fixture("language-jp.txt") + " --seconds 11");
    ASSERT_TRUE(chosen.is_object());
    EXPECT_EQ(chosen["modules"]["indexLanguage"], 7);
    // No script this time, so index 7 can come only from what the first launch saved. The use
    // count of 2 confirms that both launches shared one store.
    const nlohmann::json next = RunAndDump(dir, "--seconds 5");
    ASSERT_TRUE(next.is_object());
    EXPECT_EQ(next["modules"]["indexLanguage"], 7);
    EXPECT_EQ(next["modules"]["totalUseGame"], 2);
}

}  // namespace

namespace {

// A run still going when the program stops counts its coins in the summary too.
TEST(Harness, SummaryCoinsIncludeTheRunStillGoing) {
    TempDir dir;
    const std::string dump = (dir / "s.json").string();
    // The seed is fixed because the test needs a particular outcome: after 40 seconds the run must
    // still be going and have collected coins. The assertions below stop the test if a gameplay
    // change breaks that.
    const ShellRun run = Varnolt("--headless --autoplay --seed 7 --seconds 40 --data-dir " +
                                 dir.path().string() + " --dump-state " + dump);
    ASSERT_EQ(run.exitCode, 0) << run.output;
    std::ifstream in(dump);
    const nlohmann::json state = nlohmann::json::parse(in, nullptr, false);
    ASSERT_TRUE(state.is_object());
    ASSERT_EQ(state["modules"]["statusGame"], "play") << "the case needs a run still going";
    const int shown = state["modules"]["coinPlayer"].get<int>();
    ASSERT_GT(shown, 0);
    // The spaces on both sides make the whole number match: with 12 coins shown, "coins=123" does
    // not pass.
    EXPECT_NE(run.output.find(" coins=" + std::to_string(shown) + " "), std::string::npos)
        << run.output;
}

}  // namespace
