/*
 * Tests how scores travel between the game and the fake Graph service: reading and posting the
 * player's own score, then fetching friends' scores for the rival lists and the ranked panel. Most
 * cases log in, start the exchange through the loader or the controller, and step the scene until
 * a done flag or a request shows up. Results are read from the shared Modules lists and from the
 * rows built under the panel's Content object. Canned answers stand in for a service that fails or
 * sends junk, and these must leave earlier data alone.
 */
#include <algorithm>

#include "SocialFixture.h"
#include "game/online/ResultLinks.h"

using game::Modules;

namespace {

class ScoreExchangeTest : public SocialFixture {
protected:
    // The rival loader's friends chain, as the main page's reset starts it.
    void LoadRivals() {
        // CallStart empties the rival lists and sets the chain going; isGetDone marks the scores
        // as read, and the extra 0.2 seconds let the follow-up work settle.
        auto* loader = scene.CreateGameObject("ListResources")->AddComponent<game::LoadListEnemy>();
        loader->CallStart();
        ASSERT_TRUE(StepUntil([&] { return controller->isGetDone; }));
        StepFor(0.2);
    }
    // Collects the text of the named child from each row in display order, so that a test can
    // compare a whole column at once. It needs the panel to be built already.
    std::vector<std::string> RowTexts(const char* child) {
        std::vector<std::string> texts;
        engine::GameObject* content = Modules::GetChildObject(controller->panelGetInfo.get(), "Content");
        for (engine::Transform* row : content->transform().children()) {
            engine::GameObject* o = Modules::GetChildObject(&row->gameObject(), child);
            texts.push_back(o->GetComponent<engine::Text>()->text());
        }
        return texts;
    }
};

// The score held by the service, the local best, and the score that must be posted for them.
struct Exchange {
    long long stored;
    float best;
    long long posted;
};

class ScorePostTest : public ScoreExchangeTest, public ::testing::WithParamInterface<Exchange> {};

TEST_P(ScorePostTest, TheStoredScoreNeverGoesDown) {
    graph.SetOwnScore(GetParam().stored);
    Modules::totalScore = GetParam().best;
    LogIn();
    controller->PostScore(true);
    ASSERT_TRUE(StepUntil([&] { return controller->isPostDone; }));
    // Comparing the whole list also proves that exactly one post was sent. oldScore keeps the
    // value read from the service, not the posted one.
    EXPECT_EQ(graph.postedScores(), std::vector<long long>{GetParam().posted});
    EXPECT_EQ(controller->oldScore, GetParam().stored);
}

// The larger score is posted: 1200 against 1000 sends 1200, and 1200 against 1500 sends 1500. A
// fractional best is cut down, so 800.5 against 800 sends 800.
INSTANTIATE_TEST_SUITE_P(Scores, ScorePostTest,
                         ::testing::Values(Exchange{1200, 1000, 1200}, Exchange{1200, 1500, 1500},
                                           Exchange{0, 0, 0}, Exchange{800, 800.5f, 800}));

TEST_F(ScoreExchangeTest, FriendsAtOrAboveTheBestBecomeRivalsHighestFirst) {
    graph.SetOwnScore(0);
    Modules::totalScore = 2000;
    LogIn();
    LoadRivals();
    // The player's own entry (posted 2000 on the way) ties the best and is listed as well.
    EXPECT_EQ(Modules::fbNameEnemy, (std::vector<std::string>{"Ann", "Bob", "Mira"}));
    EXPECT_EQ(Modules::fbHighScore, (std::vector<float>{5000, 3000, 2000}));
    EXPECT_EQ(Modules::fbAvatarEnemy,
              (std::vector<std::string>{server.Url("/2002/picture?g&width=128&height=128"),
                                        server.Url("/3003/picture?g&width=128&height=128"),
                                        server.Url("/1001/picture?g&width=128&height=128")}));
    // The list shows everyone, ranked from 1.
    EXPECT_EQ(RowTexts("Name"), (std::vector<std::string>{"Ann", "Bob", "Mira", "Cy"}));
    EXPECT_EQ(RowTexts("Index"), (std::vector<std::string>{"1", "2", "3", "4"}));
    EXPECT_EQ(RowTexts("Score"), (std::vector<std::string>{"5000", "3000", "2000", "800"}));
    engine::GameObject* content = Modules::GetChildObject(controller->panelGetInfo.get(), "Content");
    const auto& rows = content->transform().children();
    // The line colour alternates, so the first row must lack it and the second must have it.
    EXPECT_NE(rows[0]->gameObject().GetComponent<engine::Image>()->color(), Modules::colorListLine);
    EXPECT_EQ(rows[1]->gameObject().GetComponent<engine::Image>()->color(), Modules::colorListLine);
    EXPECT_FALSE(controller->getEnemy);
}

TEST_F(ScoreExchangeTest, NoFriendsLeavesTheTemplateRowAndNoRivals) {
    graph.SetFriends({});
    Modules::totalScore = 50;
    Modules::fbNameEnemy = {"stale"};
    Modules::fbHighScore = {1};
    Modules::fbAvatarEnemy = {"stale"};
    LogIn();
    // Set after the log-in, so that just the loader's read gets the empty list.
    graph.Can("app/scores", {200, R"({"data": []})"});
    LoadRivals();
    // The stale entries from above must be gone, or the run would race rivals who are no longer
    // friends.
    EXPECT_TRUE(Modules::fbNameEnemy.empty());
    EXPECT_TRUE(Modules::fbHighScore.empty());
    EXPECT_EQ(RowTexts("Name"), std::vector<std::string>{""});
}

TEST_F(ScoreExchangeTest, AnIdWithASlashTravelsAsOnePathSegment) {
    graph.SetFriends({{"77/88", "Slash Dot", 9000}});
    LogIn();
    LoadRivals();
    ASSERT_EQ(Modules::fbAvatarEnemy.size(), 2u);  // the friend, then the player's own entry
    // The slash inside the id is sent as %2F; left as it is, it would split the id into two path
    // segments.
    EXPECT_EQ(Modules::fbAvatarEnemy[0], server.Url("/77%2F88/picture?g&width=128&height=128"));
    ASSERT_TRUE(StepUntil([&] {
        const auto seen = graph.targets();
        // The picture must be asked for exactly once.
        return std::count(seen.begin(), seen.end(), "/77%2F88/picture?g&width=128&height=128") == 1;
    }));
    // The fake answers a picture only for the whole id; the row shows it.
    StepFor(0.2);
    engine::GameObject* content = Modules::GetChildObject(controller->panelGetInfo.get(), "Content");
    engine::GameObject* avatar = Modules::GetChildObject(content, "Avatar");
    EXPECT_TRUE(static_cast<bool>(avatar->GetComponent<engine::Image>()->sprite()));
}

TEST_F(ScoreExchangeTest, AtMostThirtyRowsAreRead) {
    std::vector<FakeGraph::User> many;
    // Scores run down from 10000 to 9956, each above the best of 1, so the row limit alone decides
    // who is cut off. The thirtieth friend has 10000 - 29 = 9971.
    for (int i = 0; i < 45; ++i)
        many.push_back({std::to_string(5000 + i), "F" + std::to_string(i), 10000 - i});
    graph.SetFriends(many);
    Modules::totalScore = 1;
    LogIn();
    LoadRivals();
    EXPECT_EQ(controller->scoresList.size(), 30u);
    EXPECT_EQ(Modules::fbHighScore.size(), 30u);
    EXPECT_EQ(Modules::fbHighScore.back(), 10000 - 29);
}

// A name for the test's suffix and the answer the score request gets.
struct BadAnswer {
    const char* name;
    FakeGraph::Canned answer;
};

class BadScoresTest : public ScoreExchangeTest, public ::testing::WithParamInterface<BadAnswer> {};

TEST_P(BadScoresTest, ChangeNothing) {
    Modules::totalScore = 10;
    LogIn();
    Modules::fbNameEnemy = {"Kept"};
    Modules::fbHighScore = {77};
    Modules::fbAvatarEnemy = {"kept"};
    // Canned after LogIn, because the log-in needs good answers to finish and to fill the panel
    // with the player's own row.
    graph.Can("app/scores", GetParam().answer);
    auto* loader = scene.CreateGameObject("ListResources")->AddComponent<game::LoadListEnemy>();
    // The loader empties the lists when it starts; the controller must not fill them with junk.
    loader->CallStart();
    // Filled in again after CallStart, so that a later change could come from the controller's
    // handling of the answer and from nothing else.
    Modules::fbNameEnemy = {"Kept"};
    Modules::fbHighScore = {77};
    Modules::fbAvatarEnemy = {"kept"};
    // The request has to be on its way before waiting has a meaning; the second that follows gives
    // the bad answer time to arrive and be handled.
    ASSERT_TRUE(StepUntil([&] {
        const auto seen = graph.targets();
        return std::any_of(seen.begin(), seen.end(),
                           [](const std::string& t) { return t.rfind("/app/scores", 0) == 0; });
    }));
    StepFor(1);
    EXPECT_EQ(Modules::fbNameEnemy, std::vector<std::string>{"Kept"});
    EXPECT_EQ(Modules::fbHighScore, std::vector<float>{77});
    EXPECT_FALSE(controller->isGetDone);
    // The panel is still the one of the last good answer, the player's own score.
    EXPECT_EQ(RowTexts("Name"), std::vector<std::string>{"Mira"});
}

// The last case pads valid JSON with 1100000 characters, past the 1048576 of one mebibyte, so it
// is refused for its size and not for its form.
INSTANTIATE_TEST_SUITE_P(
    Answers, BadScoresTest,
    ::testing::Values(BadAnswer{"MalformedJson", {200, R"({"data": [{"score": 5)"}},
                      BadAnswer{"NotAnObject", {200, R"([1, 2, 3])"}},
                      BadAnswer{"ServerError", {500, R"({"data": []})"}},
                      BadAnswer{"OverOneMebibyte",
                                {200, R"({"data": [], "pad": ")" + std::string(1100000, 'x') + "\"}"}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(ScoreExchangeTest, AFailedOwnScoreReadPostsNothingButTheChainGoesOn) {
    graph.SetOwnScore(9999);
    Modules::totalScore = 10;
    LogIn();
    // The own score cannot be read, so nothing is known to compare with and nothing is posted.
    // isPostDone still has to become true, or whatever waits for it would hang.
    graph.Can("user/scores", {200, "not json"});
    controller->PostScore(true);
    ASSERT_TRUE(StepUntil([&] { return controller->isPostDone; }));
    EXPECT_TRUE(graph.postedScores().empty());
    EXPECT_EQ(graph.ownScore(), 9999);
}

TEST_F(ScoreExchangeTest, TheLeaderboardTakesTheBuiltListOnce) {
    LogIn();
    game::ResultLinks& links = game::ResultLinks::Get();
    ASSERT_TRUE(links.socialLoggedIn && links.socialLoggedIn());
    links.socialReset();
    links.socialPostScore();
    bool posted = false;
    // Taking the flag may clear it, so the first true answer is kept in posted.
    ASSERT_TRUE(StepUntil([&] { return posted = posted || links.socialTakePostDone(); }));
    links.socialGetScores();
    engine::GameObject* list = nullptr;
    ASSERT_TRUE(StepUntil([&] {
        if (!list)
            list = links.socialTakeBuiltList();
        return list != nullptr;
    }));
    EXPECT_EQ(list, controller->panelGetInfo.get());
    // The list is handed over once; a second take gives null although the panel still exists.
    EXPECT_EQ(links.socialTakeBuiltList(), nullptr);
    // The leaderboard's exchange leaves the run's rivals alone.
    EXPECT_TRUE(Modules::fbNameEnemy.empty());
}

TEST_F(ScoreExchangeTest, ComingBackToTheFrontSendsTheActivationEvent) {
    Controller();
    ASSERT_TRUE(StepUntil([&] { return graph.activations() == 1; })) << "one on start";
    // Going to the background must send nothing, so the count stays at 1 until the return makes it
    // 2.
    controller->OnApplicationPause(true);
    StepFor(0.3);
    EXPECT_EQ(graph.activations(), 1);
    controller->OnApplicationPause(false);
    ASSERT_TRUE(StepUntil([&] { return graph.activations() == 2; }));
}

}  // namespace
