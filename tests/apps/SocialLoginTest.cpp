/*
 * Logs the game in to a fake social network process and checks the reward and that the user token
 * stays out of every file. The fake network starts first, because its address goes into the
 * settings file that has to be there before the game runs. The game then runs twice on the same
 * data folder: once untouched to record the starting state, and once with scripted input that logs
 * in. The second dump is compared with the first.
 */
#include <gtest/gtest.h>
#include <signal.h>
#include <stdlib.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "HeadlessGameTest.h"

namespace fs = std::filesystem;
using nlohmann::json;

namespace {

// What varnolt-fake-graph hands out on approval.
const std::string kUserToken = "tok-SECRET-9b3c51";

// The game against the stand-in social network program, as a player's trial run would be.
class SocialLoginTest : public tests::HeadlessGameTest {
protected:
    void SetUp() override {
        setenv("VARNOLT_LOG", "info", 1);
        graph = std::make_unique<tests::ChildProcess>(
            std::vector<std::string>{kBin + "/varnolt-fake-graph", "--port", "0"},
            (dir / "graph.err").string());
        const std::string line = graph->ReadLine();
        const auto at = line.find("http://127.0.0.1:");
        ASSERT_NE(at, std::string::npos) << "the fake network did not start: " << line;
        const std::string base = line.substr(at, line.find('/', at + 17) + 1 - at);
        fs::create_directories(dir / "player/config");
        // The stream is a temporary, so the file is flushed and closed at the end of this
        // statement, before any game starts. It would not create the folder itself, hence the call
        // above.
        std::ofstream(dir / "player/config/settings.json")
            << json{{"social.graphBase", base},
                    {"social.appId", "varnolt-test"},
                    {"social.clientToken", "client-7d1e"},
                    {"urlOpener", "true"},
                    {"secrets.useService", false}}
                   .dump();
    }
    void TearDown() override {
        if (graph) {
            graph->Signal(SIGTERM);
            EXPECT_EQ(graph->Wait(), 0);
        }
    }

    std::unique_ptr<tests::ChildProcess> graph;
};

TEST_F(SocialLoginTest, TheScriptedLogInPaysTheBonusAndLeavesTheTokenNowhere) {
    ASSERT_EQ(Game({"--seconds", "5", "--dump-state", (dir / "before.json").string()}, "a.err"), 0);
    const json before = Dump("before.json");
    ASSERT_TRUE(before.is_object());
    // The bonus must still be unpaid here, or the "Yes" after the second run would prove nothing.
    ASSERT_EQ(before["modules"]["bonusFacebook"], "No");
    const int coins = before["modules"]["totalCoin"].get<int>();

    const std::string script = std::string(std::getenv("VARNOLT_SOURCE_DIR")) +
                               "/tests/fixtures/input/social-login.txt";
    // In wall-clock time: the network's answers must not fall behind a game that runs ahead.
    ASSERT_EQ(Game({"--seconds", "20", "--realtime", "--input", script, "--dump-state",
                    (dir / "after.json").string()},
                   "b.err"),
              0);
    const json after = Dump("after.json");
    ASSERT_TRUE(after.is_object());
    EXPECT_EQ(after["modules"]["bonusFacebook"], "Yes");
    EXPECT_EQ(after["modules"]["totalCoin"], coins + 10000);
    EXPECT_EQ(after["modules"]["fbName"], "Mira");

    const std::string log = Read(dir / "player/state/varnolt.log");
    // Shows that a log-in took place; without one, the search for the token below would pass for
    // want of a token.
    EXPECT_NE(log.find("FB is logged in"), std::string::npos) << log;
    // The walk covers the whole temporary folder: settings, saved state, both dumps, and the error
    // output of both runs and of the fake network.
    for (const auto& entry : fs::recursive_directory_iterator(dir.path())) {
        if (entry.is_regular_file()) {
            EXPECT_EQ(Read(entry.path()).find(kUserToken), std::string::npos) << entry.path();
        }
    }
}

}  // namespace
