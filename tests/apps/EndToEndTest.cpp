/*
 * Runs the game and the score server as separate processes and checks what passes between them
 * over HTTP. The fixture lays the server out in a temporary prefix, starts it and learns its port
 * from its output. Each test then runs the game to its end and looks at what it left behind: the
 * state dump, its log or its error output. The first test also asks the server directly, so that
 * the game's view and the server's can be compared. The second gives the game an address other
 * than the server's and checks that the failure is reported once.
 */
#include <gtest/gtest.h>
#include <httplib.h>
#include <signal.h>
#include <stdlib.h>

#include <cmath>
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


// The score server as a package installs it (program in X/bin, assets with the day's pool in
// X/share/varnolt), started from elsewhere on a free loopback port.
class EndToEndTest : public tests::HeadlessGameTest {
protected:
    void SetUp() override {
        // The game's warnings are what these runs look for.
        setenv("VARNOLT_LOG", "info", 1);
        const fs::path prefix = dir / "X";
        fs::create_directories(prefix / "bin");
        fs::create_directories(prefix / "share");
        fs::copy_file(kBin + "/varnolt-scores", prefix / "bin/varnolt-scores");
        fs::copy(std::string(std::getenv("VARNOLT_SOURCE_DIR")) + "/assets",
                 prefix / "share/varnolt", fs::copy_options::recursive);
        server = std::make_unique<tests::ChildProcess>(
            std::vector<std::string>{(prefix / "bin/varnolt-scores").string(), "--port", "0",
                                     "--db", (dir / "scores.db").string()},
            (dir / "scores.log").string());
        // An empty line ends the loop, so a server that stops before naming its address leaves
        // port at 0 and the assertion below fails.
        for (std::string line = server->ReadLine(); !line.empty(); line = server->ReadLine()) {
            const auto at = line.find("http://127.0.0.1:");
            if (at != std::string::npos) {
                port = std::stoi(line.substr(at + 17));
                break;
            }
        }
        ASSERT_GT(port, 0) << "the score server did not start";
    }
    // Runs even when an assertion in SetUp failed, and server is still null if SetUp broke off
    // before the launch. An exit status of 0 is required, so a server that dies during a test or
    // on the signal fails that test.
    void TearDown() override {
        if (server) {
            server->Signal(SIGTERM);
            EXPECT_EQ(server->Wait(), 0);
        }
    }

    std::string Url() const { return "http://127.0.0.1:" + std::to_string(port) + "/"; }
    // A request that gets no answer comes back as an empty string, so callers see it as a mismatch
    // with the text they expect.
    std::string Ask(const std::string& script, const std::string& form) {
        httplib::Client client("127.0.0.1", port);
        auto answer = client.Post(("/" + script).c_str(), form, "application/x-www-form-urlencoded");
        return answer ? answer->body : "";
    }
    // The values go into the form as they stand, so id and name must not need URL encoding. A
    // failed assertion leaves only this helper, and the test that called it goes on.
    void Seed(const std::string& id, const std::string& name, int score) {
        ASSERT_EQ(Ask("PostScoreZQ.php", "table=useKorlap&idUser=" + id + "&name=" + name +
                                             "&avatar=Null&score=" + std::to_string(score) +
                                             "&country=FR&win=0&lose=0&fail=0"),
                  "Done");
    }

    std::unique_ptr<tests::ChildProcess> server;
    int port = 0;
};

TEST_F(EndToEndTest, TheGameTakesTheServersOffersAndRivalsAndPostsItsBest) {
    Seed("rival-a", "Ann", 900000);
    Seed("rival-b", "Bob", 800000);
    Seed("rival-c", "Cy", 700000);
    // Headless frames run far faster than real time; the menu waits long enough in game time
    // for the answers to arrive on a busy machine too.
    ASSERT_EQ(Game({"--seconds", "60", "--score-server", Url(), "--dump-state",
                    (dir / "menu.json").string()}),
              0);
    const json menu = Dump("menu.json");
    ASSERT_TRUE(menu.is_object());
    const json& modules = menu["modules"];
    // The dump must hold the same text the server gives when asked directly, so the expectation
    // follows whatever the day's pool offers.
    EXPECT_EQ(modules["dataMissionsUse"], Ask("GetMissions.php", "table=MissionsDelvo"));
    EXPECT_EQ(modules["dataChallengeUse"], Ask("GetChallenge.php", "table=ChallengeDelvo"));
    // Names and scores are parallel arrays in falling order of score: the three seeded rivals,
    // then an entry "Null" with 100.
    EXPECT_EQ(modules["fbNameEnemy"], json::parse(R"(["Ann", "Bob", "Cy", "Null"])"));
    EXPECT_EQ(modules["fbHighScore"], json::parse("[900000.0, 800000.0, 700000.0, 100.0]"));

    ASSERT_EQ(Game({"--autoplay", "--seconds", "30", "--score-server", Url(), "--dump-state",
                    (dir / "run.json").string()}),
              0);
    const json run = Dump("run.json");
    ASSERT_TRUE(run.is_object() && run["modules"]["totalScore"].is_number());
    // The dump holds the score as a floating-point number, while the list is searched for a whole
    // one: 1234.6 is looked up as 1235.
    const long best = std::lround(run["modules"]["totalScore"].get<double>());
    const std::string list = Ask("GetScoreCountryZQ.php", "table=useKorlap&limit=30&country=Null");
    // The leading newline ties the match to the start of a row, so the same text further along a
    // row does not count.
    EXPECT_NE(list.find("\nNull;Null;" + std::to_string(best)), std::string::npos) << list;
    EXPECT_EQ(Read(dir / "player/state/varnolt.log").find("unreachable"), std::string::npos);
}

TEST_F(EndToEndTest, AnUnreachableServerIsOneLogLineAndPlayGoesOn) {
    ASSERT_EQ(Game({"--autoplay", "--seconds", "30", "--score-server", "http://127.0.0.1:9/"}), 0);
    const std::string log = Read(dir / "player/state/varnolt.log");
    std::size_t lines = 0;
    // Each search starts one character past the last hit, so the loop counts every occurrence and
    // stops at npos.
    for (auto at = log.find("score server unreachable"); at != std::string::npos;
         at = log.find("score server unreachable", at + 1))
        ++lines;
    EXPECT_EQ(lines, 1u) << log;
    EXPECT_NE(Read(dir / "game.err").find("unreachable"), std::string::npos);
}

}  // namespace
