/*
 * Runs the rival list's chain against a real score server on this machine. The chain posts the
 * player's own record, reads a list back and fills the parallel lists of names, scores and avatars
 * in Modules, best score first. Tests seed other players over HTTP, call CallStart and step the
 * scene until ListRead holds. Restarts in mid-chain and a server that cannot be reached are
 * covered as well.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <set>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "game/online/LoadListEnemy.h"
#include "game/online/ScoreClient.h"
#include "game/online/client/LocalScoreServer.h"
#include "game/online/client/OnlineFixture.h"

using game::LoadListEnemy;
using game::Modules;

namespace {

class LoadListEnemyTest : public OnlineFixture {
protected:
    void SetUp() override {
        OnlineFixture::SetUp();
        // The address is set before the component exists, so no chain can begin with an older one.
        PointAt(server.Base());
        loader = scene.CreateGameObject("ListResources")->AddComponent<LoadListEnemy>();
    }
    // The chain has posted and its country list has brought rivals.
    bool ListRead() { return loader->statusPost && !Modules::fbNameEnemy.empty(); }
    std::string RaceList() {
        // This asks the server directly, past the component, to show what was stored. A failed
        // request gives "".
        httplib::Client client("127.0.0.1", server.port);
        auto answer = client.Post("/GetDataMultiplayerZQ.php", "table=useKorlap&limit=30",
                                  "application/x-www-form-urlencoded");
        return answer ? answer->body : "";
    }

    LocalScoreServer server;
    LoadListEnemy* loader = nullptr;
};

TEST_F(LoadListEnemyTest, RivalsAreThePlayersAtOrAboveTheBestScoreBestFirst) {
    SeedPlayer(server.port, "dev-a", "Ann", 5000);
    SeedPlayer(server.port, "dev-b", "Bob", 3500);
    SeedPlayer(server.port, "dev-c", "Cy", 1000);
    // With a best of 3000, Cy's 1000 falls below the limit and is left out.
    Modules::totalScore = 3000;
    loader->CallStart();
    ASSERT_TRUE(StepUntil([&] { return ListRead(); }));
    StepFor(0.2);
    // The player's own post (3000) is listed too and ties its own best.
    EXPECT_EQ(Modules::fbNameEnemy, (std::vector<std::string>{"Ann", "Bob", "Null"}));
    EXPECT_EQ(Modules::fbHighScore, (std::vector<float>{5000, 3500, 3000}));
    EXPECT_EQ(Modules::fbAvatarEnemy, (std::vector<std::string>{"Null", "Null", "Null"}));
}

TEST_F(LoadListEnemyTest, AnAcceptedPostClearsTheRaceTallyTheServerKeeps) {
    Modules::winNow = 2;
    Modules::loseNow = 1;
    loader->CallStart();
    ASSERT_TRUE(StepUntil([&] { return ListRead(); }));
    EXPECT_EQ(Modules::winNow, 0);
    EXPECT_EQ(Modules::loseNow, 0);
    // The last field matches the two wins just posted, not the fixture's best score of 100.
    EXPECT_EQ(RaceList(), "Null;Null;2");
}

TEST_F(LoadListEnemyTest, ThePlayerIsPostedAsNullUntilLoggedIn) {
    Modules::fbName = "No name";  // what the start-up load shows before a login
    loader->CallStart();
    ASSERT_TRUE(StepUntil([&] { return ListRead(); }));
    EXPECT_EQ(Modules::fbNameEnemy.back(), "Null");

    Modules::fbID = "4711";
    Modules::fbName = "Ann";
    loader->CallStart();
    // The rows of the first chain would satisfy ListRead at once, so this wait relies on CallStart
    // dropping the old result before it returns.
    ASSERT_TRUE(StepUntil([&] { return ListRead(); }));
    EXPECT_EQ(Modules::fbNameEnemy.back(), "Ann");
}

TEST_F(LoadListEnemyTest, ARestartInTheMiddleLeavesNoDuplicates) {
    SeedPlayer(server.port, "dev-a", "Ann", 5000);
    SeedPlayer(server.port, "dev-b", "Bob", 4000);
    loader->CallStart();
    StepFor(1.2);  // the first chain may be posting or reading its list
    loader->CallStart();
    loader->CallStart();
    ASSERT_TRUE(StepUntil([&] { return ListRead(); }));
    // The extra time lets a chain left over from an earlier call add its rows, if it still could.
    StepFor(1.5);
    const std::set<std::string> distinct(Modules::fbNameEnemy.begin(), Modules::fbNameEnemy.end());
    EXPECT_EQ(distinct.size(), Modules::fbNameEnemy.size());
    EXPECT_EQ(Modules::fbNameEnemy.size(), 3u);
    EXPECT_EQ(Modules::fbHighScore.size(), 3u);
    // Sorted when read backwards means the scores fall from first to last.
    EXPECT_TRUE(std::is_sorted(Modules::fbHighScore.rbegin(), Modules::fbHighScore.rend()));
}

TEST_F(LoadListEnemyTest, AnUnreachableServerLeavesNoRivalsAndIsLoggedOnce) {
    PointAt("http://127.0.0.1:9/");
    const int before = engine::Log::problemCount();
    for (int chain = 0; chain < 2; ++chain) {
        loader->CallStart();
        StepFor(2);
    }
    EXPECT_FALSE(loader->statusPost);
    EXPECT_TRUE(Modules::fbNameEnemy.empty());
    EXPECT_TRUE(Modules::fbHighScore.empty());
    // Both chains fail, but the repeated problem adds only one to the count.
    EXPECT_EQ(engine::Log::problemCount() - before, 1);
}

}  // namespace
