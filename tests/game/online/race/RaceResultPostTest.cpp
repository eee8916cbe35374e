/*
 * Checks that a won online race reaches the score server's race list. The main scene runs against
 * a local server: the win effect plays out, the result box's okay button adds the win to a pending
 * counter, and the ranking button posts it. An accepted post clears the counter, and the test then
 * asks the server itself for the list. The counters are static members of Modules, so SetUp zeroes
 * them before each test.
 */
#include <gtest/gtest.h>
#include <httplib.h>

#include <chrono>
#include <functional>
#include <string>
#include <thread>

#include "engine/platform/Settings.h"
#include "engine/platform/Web.h"
#include "game/online/MessageResultOnline.h"
#include "game/online/RaceStats.h"
#include "game/online/RunEffectViewEnemy.h"
#include "game/online/client/LocalScoreServer.h"
#include "support/MainScene.h"

namespace {

using game::Modules;

// The program's main scene after a won race, its score client pointed at our own server.
class RaceResultPost : public MainScene {
protected:
    void SetUp() override {
        MainScene::SetUp();
        // The address has to be stored before LoadLinkSettings runs, since that call is what makes
        // the game take it up.
        engine::Settings::Set("scoreServer", server.Base());
        Modules::LoadLinkSettings();
        Modules::countryEnemy = 1;
        Modules::fbID = Modules::fbName = Modules::fbLinkAvatar = "Null";
        Modules::winNow = Modules::loseNow = Modules::failNow = 0;
        Modules::totalWin = Modules::bonusWin = 0;
        game::RaceStats::Reset();
    }
    void TearDown() override {
        Modules::startViewOnline = false;
        // Connections close while the scene still holds the Web service. The server is a fixture
        // member and is destroyed only after TearDown.
        if (auto* web = scene.FindService<engine::Web>())
            web->CloseConnections();
        MainScene::TearDown();
        engine::Settings::Clear();
    }
    // The server's race list: name;avatar;wins a row.
    std::string RaceList() {
        httplib::Client client("127.0.0.1", server.port);
        auto answer = client.Post("/GetDataMultiplayerZQ.php", "table=useKorlap&limit=30",
                                  "application/x-www-form-urlencoded");
        // A failed request gives an empty string, so it shows up as a mismatch in the comparison.
        return answer ? answer->body : "";
    }
    // Frames until `done` holds; the server answers from its own thread.
    bool FramesUntil(const std::function<bool()>& done, int frames = 600) {
        // The sleep gives the server's thread real time to answer; 600 frames amount to at least
        // 1.2 seconds.
        for (int i = 0; i < frames && !done(); ++i) {
            Frames(1);
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
        }
        return done();
    }

    LocalScoreServer server;
};

TEST_F(RaceResultPost, AfterTheWonRacesOkayTheNextPostCountsTheWin) {
    Modules::startViewOnline = true;
    Modules::panelViewEnemy->SetActive(true);
    auto* effect = Modules::panelViewEnemy->GetComponent<game::RunEffectViewEnemy>();
    ASSERT_TRUE(effect);
    effect->ResetView();
    effect->StartView(true);
    // Seconds become frames at 60 a second, with 5 more so that the end of the effect has been
    // handled.
    Frames(int(effect->timeEffect * 60) + 5);
    ASSERT_TRUE(Modules::resultOnlineBox->activeSelf());
    Modules::resultOnlineBox->GetComponent<game::MessageResultOnline>()->ButtonOkayClick();
    EXPECT_EQ(Modules::winNow, 1) << "the win waits for the next post";

    page->ButtonRankingClick();
    ASSERT_TRUE(FramesUntil([&] { return Modules::winNow == 0; })) << "the post was accepted";
    // Name and avatar are the "Null" values from SetUp, and the last field is the one win just
    // posted.
    EXPECT_EQ(RaceList(), "Null;Null;1");
    EXPECT_EQ(Modules::loseNow, 0);
}

}  // namespace
