/*
 * Runs the built programs as child processes and checks what they leave behind. The save tool
 * plants or reads values in a temporary data folder, and the game runs headless on the same folder
 * and writes its state as JSON. That folder is the only thing the processes share, so a value seen
 * by both has gone through the store on disk. Order matters: values are planted before the launch
 * that should read them.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <string>

#include <nlohmann/json.hpp>

#include "support/Shell.h"
#include "support/TempDir.h"

namespace {

// Standard error is merged in, so a failed check can print the program's own message. The
// arguments reach the shell as they are; callers must quote values holding characters such as ';'
// or '#'.
ShellRun Program(const std::string& name, const std::string& args) {
    return Shell(std::string(VARNOLT_BIN_DIR) + "/" + name + " " + args + " 2>&1");
}

// With exceptions turned off, a missing or malformed file gives a discarded value here instead of
// a parse error.
nlohmann::json Dump(const TempDir& dir, const std::string& name) {
    std::ifstream in(dir / name);
    return nlohmann::json::parse(in, nullptr, false);
}

TEST(SaveStore, SetThenGetRoundTripsAndTheGameReadsIt) {
    TempDir dir;
    const std::string data = "--data-dir " + dir.path().string();
    EXPECT_EQ(Program("varnolt-save", data + " set SaveKey 42").exitCode, 0);
    const ShellRun get = Program("varnolt-save", data + " get SaveKey");
    EXPECT_EQ(get.exitCode, 0);
    EXPECT_EQ(get.output, "42\n");
    // The tool reading back its own value would not prove that the game understands it, so the
    // game is launched on the same folder and must report the same number.
    const ShellRun run = Program(
        "varnolt", "--headless --frames 300 " + data + " --dump-state " + (dir / "s.json").string());
    ASSERT_EQ(run.exitCode, 0) << run.output;
    EXPECT_EQ(Dump(dir, "s.json")["modules"]["totalKey"], 42);
}

TEST(SaveStore, AMissingValueOrBadInputIsRefused) {
    TempDir dir;
    const std::string data = "--data-dir " + dir.path().string();
    EXPECT_EQ(Program("varnolt-save", data + " get SaveCoin").exitCode, 1);
    // Quoted so that the shell does not split the command at the semicolon. Exit code 2 marks
    // refused input, unlike the 1 given above for a value that is absent.
    EXPECT_EQ(Program("varnolt-save", data + " set 'Save;Coin' 5").exitCode, 2);
    EXPECT_EQ(Program("varnolt-save", data + " set").exitCode, 106);  // usage error
    // A character the scrambling alphabet lacks would be read back as empty: refused, not lost.
    EXPECT_EQ(Program("varnolt-save", data + " set SaveName 'ab#c'").exitCode, 1);
}

// The committed scenario: buy hero 002 and board 003 with 30000 coins, then Play.
TEST(HeroesBuyScenario, BuysBothAndRunsWithThemAndARelaunchKeepsThem) {
    TempDir dir;
    const std::string data = "--data-dir " + dir.path().string();
    ASSERT_EQ(Program("varnolt-save", data + " set SaveCoin 30000").exitCode, 0);
    // VARNOLT_SOURCE_DIR must be set in the environment: the scenario is read from the source
    // tree, not from the data folder.
    const std::string script =
        std::string(std::getenv("VARNOLT_SOURCE_DIR")) + "/tests/scenarios/heroes-buy.input";
    const ShellRun run = Program("varnolt", "--headless --seconds 20 " + data + " --input " +
                                                script + " --dump-state " +
                                                (dir / "s.json").string());
    ASSERT_EQ(run.exitCode, 0) << run.output;
    const nlohmann::json dump = Dump(dir, "s.json");
    const nlohmann::json& m = dump["modules"];
    EXPECT_EQ(m["codeHeroUse"], "002");
    EXPECT_EQ(m["codeSkisUse"], "003");
    // 14000 of the 30000 coins are left, so the two purchases and the run have cost 16000 net.
    EXPECT_EQ(m["totalCoin"], 14000);
    EXPECT_EQ(m["statusGame"], "play");
    // "001" is listed although the test never buys it, and the new code follows it.
    EXPECT_EQ(m["listHeroUnlock"], nlohmann::json::array({"001", "002"}));
    EXPECT_EQ(m["listSkisUnlock"], nlohmann::json::array({"001", "003"}));
    // Looking up a key in a const JSON value needs an object, so the test stops here if there is
    // no hero.
    ASSERT_TRUE(dump["hero"].is_object());
    EXPECT_EQ(dump["hero"]["idHero"], "002");

    // No input script this time: the chosen hero and board can only come from what the first run
    // saved.
    const ShellRun again = Program(
        "varnolt", "--headless --frames 300 " + data + " --dump-state " + (dir / "s2.json").string());
    ASSERT_EQ(again.exitCode, 0) << again.output;
    const nlohmann::json second = Dump(dir, "s2.json");
    EXPECT_EQ(second["modules"]["codeHeroUse"], "002");
    EXPECT_EQ(second["modules"]["codeSkisUse"], "003");
    EXPECT_EQ(second["hero"]["idHero"], "002");
}

// Through the loading screen too: a saved hero never bought and a board that does not exist
// become "001", saved, and the menu has its hero.
TEST(HeroesBuyScenario, ASavedChoiceNotOwnedFallsBackTo001AtLaunch) {
    TempDir dir;
    const std::string data = "--data-dir " + dir.path().string();
    // No SaveHeroUnlock is stored, so 005 counts as not owned.
    ASSERT_EQ(Program("varnolt-save", data + " set SaveBodyHero 005").exitCode, 0);
    ASSERT_EQ(Program("varnolt-save", data + " set SaveSkisHero 099").exitCode, 0);
    const ShellRun run = Program(
        "varnolt", "--headless --frames 300 " + data + " --dump-state " + (dir / "s.json").string());
    ASSERT_EQ(run.exitCode, 0) << run.output;
    const nlohmann::json dump = Dump(dir, "s.json");
    EXPECT_EQ(dump["modules"]["codeHeroUse"], "001");
    EXPECT_EQ(dump["modules"]["codeSkisUse"], "001");
    EXPECT_EQ(dump["hero"]["idHero"], "001");
    // The dump shows only the state in memory; reading the store afterwards proves that the
    // fallback was written too.
    EXPECT_EQ(Program("varnolt-save", data + " get SaveBodyHero").output, "001\n");
    EXPECT_EQ(Program("varnolt-save", data + " get SaveSkisHero").output, "001\n");
}

// Every hero plays alike: a short autoplay run as each one gets going and covers ground.
TEST(HeroesBuyScenario, EveryHeroRunsAShortAutoplayRun) {
    for (const char* code : {"001", "002", "003", "004", "005", "006", "007"}) {
        // A fresh folder per hero, so that no unlock or choice carries over from the previous
        // round.
        TempDir dir;
        const std::string data = "--data-dir " + dir.path().string();
        // The hero must be listed as unlocked, or the launch would fall back to "001" as in the
        // test above. For "001" itself the list becomes "001;001", so a duplicate entry has to be
        // harmless.
        ASSERT_EQ(Program("varnolt-save", data + " set SaveHeroUnlock '001;" + code + "'").exitCode, 0);
        ASSERT_EQ(Program("varnolt-save", data + " set SaveBodyHero " + code).exitCode, 0);
        const ShellRun run =
            Program("varnolt", "--headless --autoplay --skip-guide --seed 3 --seconds 16 " + data +
                                   " --dump-state " + (dir / "s.json").string());
        ASSERT_EQ(run.exitCode, 0) << run.output;
        const nlohmann::json dump = Dump(dir, "s.json");
        ASSERT_TRUE(dump["hero"].is_object()) << code;
        EXPECT_EQ(dump["hero"]["idHero"], code);
        // The number starts 9 characters on, the length of "distance=", and stoi stops at the
        // first character that is not part of it. The position is checked first because an offset
        // from npos would be meaningless.
        const std::size_t at = run.output.find("distance=");
        ASSERT_NE(at, std::string::npos) << run.output;
        EXPECT_GT(std::stoi(run.output.substr(at + 9)), 100) << code << ": " << run.output;
    }
}

}  // namespace
