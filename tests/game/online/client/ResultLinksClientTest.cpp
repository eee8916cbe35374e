/*
 * Checks the score calls that the result pages reach through the shared ResultLinks object.
 * ResultLinksClient fills in its functions when added to the scene and must empty them when it
 * goes. The tests call those functions as a page would and step the scene until the callback has
 * run.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "engine/core/GameObject.h"
#include "game/online/ResultLinks.h"
#include "game/online/ResultLinksClient.h"
#include "game/online/client/LocalScoreServer.h"
#include "game/online/client/OnlineFixture.h"

using game::Modules;
using game::ResultLinks;
using game::TypeListTop;

namespace {

// The result pages' calls answered by our own score server.
class ResultLinksClientTest : public OnlineFixture {
protected:
    void SetUp() override {
        OnlineFixture::SetUp();
        // ResultLinks outlives a single test, so it is emptied here and in TearDown to keep old
        // functions from being called.
        ResultLinks::Get() = {};
        PointAt(server.Base());
        client = scene.CreateGameObject("ListResources");
        client->AddComponent<game::ResultLinksClient>();
    }
    void TearDown() override {
        ResultLinks::Get() = {};
        OnlineFixture::TearDown();
    }
    std::string List(TypeListTop list) {
        // The optional tells an empty answer from one that has not come yet.
        std::optional<std::string> body;
        ResultLinks::Get().getList(list, [&](const std::string& answer) { body = answer; });
        EXPECT_TRUE(StepUntil([&] { return body.has_value(); }));
        return body.value_or("");
    }

    LocalScoreServer server;
    engine::GameObject* client = nullptr;
};

TEST_F(ResultLinksClientTest, ThePostIsAcceptedAndTheListsAreTheServersOwn) {
    SeedPlayer(server.port, "dev-a", "Ann", 5000);
    Modules::totalScore = 3000;
    std::optional<bool> accepted;
    ASSERT_TRUE(ResultLinks::Get().postScore);
    ResultLinks::Get().postScore([&](bool answer) { accepted = answer; });
    ASSERT_TRUE(StepUntil([&] { return accepted.has_value(); }));
    EXPECT_TRUE(*accepted);
    const std::string world = List(TypeListTop::world);
    EXPECT_NE(world.find("Ann"), std::string::npos) << world;
    EXPECT_NE(world.find("3000"), std::string::npos) << "the player's own post is listed";
}

TEST_F(ResultLinksClientTest, AnUnreachableServerAnswersWithNothingAndGoneClientLeavesNoLinks) {
    PointAt("http://127.0.0.1:1/");
    // A failed request must still call back, with an empty text; List would otherwise report a
    // timeout.
    EXPECT_EQ(List(TypeListTop::country), "");
    scene.Destroy(client);
    StepFor(0.05);
    EXPECT_FALSE(ResultLinks::Get().getList);
    EXPECT_FALSE(ResultLinks::Get().postScore);
}

}  // namespace
