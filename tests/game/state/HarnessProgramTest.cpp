#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>
#include <string>

#include <nlohmann/json.hpp>

#include "support/TempDir.h"

namespace {

struct Outcome {
    int exitCode;
    std::string output;  // stdout and stderr
};

Outcome Varnolt(const std::string& args) {
    const std::string command = std::string(VARNOLT_BIN_DIR) + "/varnolt " + args + " 2>&1";
    FILE* pipe = popen(command.c_str(), "r");
    std::string out;
    char buf[512];
    while (pipe && fgets(buf, sizeof buf, pipe))
        out += buf;
    const int status = pipe ? pclose(pipe) : -1;
    return {WIFEXITED(status) ? WEXITSTATUS(status) : -1, out};
}

std::string Fixture(const std::string& name) {
    return std::string(std::getenv("VARNOLT_SOURCE_DIR")) + "/tests/fixtures/input/" + name;
}

TEST(Harness, MalformedScriptLineExitsTwoBeforeStartNamingFileAndLine) {
    TempDir dir;
    std::ofstream(dir / "bad.txt") << "# comment\n3 swipe sideways\n";
    const Outcome run = Varnolt("--headless --frames 5 --data-dir " + dir.path().string() +
                                " --input " + (dir / "bad.txt").string() + " --dump-state " +
                                (dir / "s.json").string());
    EXPECT_EQ(run.exitCode, 2) << run.output;
    EXPECT_NE(run.output.find((dir / "bad.txt").string() + ":2:"), std::string::npos)
        << run.output;
    EXPECT_EQ(run.output.find("frames="), std::string::npos) << "the game started";
    EXPECT_FALSE(std::filesystem::exists(dir / "data/prefs.db"));
}

TEST(Harness, UnreadableScriptAndUnwritableDumpExitTwo) {
    TempDir dir;
    const std::string data = " --headless --frames 5 --data-dir " + dir.path().string();
    const Outcome noScript = Varnolt("--input " + (dir / "none.txt").string() + data);
    EXPECT_EQ(noScript.exitCode, 2);
    EXPECT_NE(noScript.output.find("none.txt"), std::string::npos) << noScript.output;
    const Outcome noDump = Varnolt("--dump-state " + (dir / "no/such/s.json").string() + data);
    EXPECT_EQ(noDump.exitCode, 2);
    EXPECT_NE(noDump.output.find("s.json"), std::string::npos) << noDump.output;
}

TEST(Harness, DumpAtExitHoldsModulesActivePagesAndTheHero) {
    TempDir dir;
    const Outcome run = Varnolt("--headless --seconds 5 --data-dir " + dir.path().string() +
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

TEST(Harness, ALanguageChosenInTheListStaysForTheNextLaunch) {
    TempDir dir;
    const std::string common = "--headless --data-dir " + dir.path().string() + " --dump-state " +
                               (dir / "s.json").string();
    // An English device: the first launch settles on English before the player picks.
    setenv("LANG", "en_US.UTF-8", 1);
    setenv("LC_ALL", "en_US.UTF-8", 1);
    const auto languageAfter = [&](const std::string& args) {
        const Outcome run = Varnolt(args + " " + common);
        EXPECT_EQ(run.exitCode, 0) << run.output;
        std::ifstream in(dir / "s.json");
        const nlohmann::json dump = nlohmann::json::parse(in, nullptr, false);
        EXPECT_TRUE(dump.is_object()) << run.output;
        return dump.is_object() ? dump["modules"]["indexLanguage"] : nlohmann::json();
    };
    EXPECT_EQ(languageAfter("--seconds 12 --input " + Fixture("language-jp.txt")), 7);
    EXPECT_EQ(languageAfter("--seconds 7"), 7);  // past the loading screen
}

}  // namespace
