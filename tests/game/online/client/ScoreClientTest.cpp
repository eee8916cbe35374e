/*
 * Checks the score client's rules without a server: which answers count as an accepted post, which
 * list rows become rivals, and which fields the forms send. Answers are made by hand as finished
 * requests, and the forms are built from the values the fixture resets in Modules before each
 * test.
 */
#include <gtest/gtest.h>

#include "game/online/ScoreClient.h"
#include "game/online/protocol/WebForm.h"
#include "game/state/Modules.h"
#include "game/state/SaveLoadData.h"
#include "game/online/client/OnlineFixture.h"

using game::Modules;
using game::ScoreClient;

namespace {

class ScoreClientTest : public OnlineFixture {};

// From status 400 up the request also carries an error text, as a failed one would.
engine::WebRequest Answered(std::string text, long status = 200) {
    engine::WebRequest request;
    request.isDone = true;
    request.status = status;
    request.text = std::move(text);
    if (status >= 400)
        request.error = "HTTP " + std::to_string(status);
    return request;
}

TEST_F(ScoreClientTest, OnlyAnExactDoneIsAnAcceptedPost) {
    const struct {
        std::string body;
        long status;
        bool accepted;
    } cases[] = {{"Done", 200, true},   {"done", 200, false}, {"Done ", 200, false},
                 {"Done\n", 200, false}, {"", 200, false},     {"Done", 500, false},
                 {"null", 200, false}};
    for (const auto& c : cases) {
        // The tally is set anew for each case because an accepted post clears it; a refused one
        // must leave the 3 to be sent again.
        Modules::winNow = 3;
        EXPECT_EQ(ScoreClient::AcceptPost(Answered(c.body, c.status)), c.accepted) << c.body;
        EXPECT_EQ(Modules::winNow, c.accepted ? 0 : 3) << c.body;
    }
}

TEST_F(ScoreClientTest, RivalsAreRowsAtOrAboveTheBestInOrder) {
    // Bob's 3000 ties the limit and stays, Cy's 1000 does not.
    const auto rivals = ScoreClient::Rivals("Ann;Null;5000\nBob;Null;3000\nCy;Null;1000\n", 3000);
    ASSERT_EQ(rivals.size(), 2u);
    EXPECT_EQ(rivals[0].name, "Ann");
    EXPECT_EQ(rivals[1].score, 3000);
    // A bad row is dropped alone and the rest still count. A missing or empty score or a space
    // before it spoils a row, while a fourth field does not: Bob with ";extra" is still a rival.
    const struct {
        const char* body;
        std::size_t rivals;
    } cases[] = {{"null", 0},
                 {"", 0},
                 {"Ann;Null;5000\n\n", 1},
                 {"Ann;Null\nBob;Null;4000", 1},
                 {"Ann;Null;50x0\nBob;Null;4000;extra", 1},
                 {"Ann;Null;\nBob;Null; 4000", 0}};
    for (const auto& c : cases)
        EXPECT_EQ(ScoreClient::Rivals(c.body, 100).size(), c.rivals) << c.body;
}

TEST_F(ScoreClientTest, ThePostCarriesTheRecordInOrderWithTheScoreRoundedHalfToEven) {
    game::SaveLoadData::SaveData("CodeCountry", "FR", true);
    Modules::fbLinkAvatar = "";
    Modules::winNow = 1;
    // Halves go to the even neighbour: 12.5 gives 12, where rounding up would give 13, and 13.5
    // gives 14.
    for (const auto& [best, sent] : {std::pair{12.5f, "12"}, {13.5f, "14"}, {7.0f, "7"}}) {
        Modules::totalScore = best;
        const auto form = ScoreClient::PlayerForm();
        std::vector<std::string> names;
        for (const auto& [name, value] : form.Fields())
            names.push_back(name);
        EXPECT_EQ(names, (std::vector<std::string>{"table", "idUser", "name", "avatar", "score",
                                                   "country", "win", "lose", "fail"}));
        EXPECT_EQ(form.Get("score"), sent);
        EXPECT_EQ(form.Get("name"), "Null");
        // The empty avatar link set above is sent as "Null", so the field is not blank.
        EXPECT_EQ(form.Get("avatar"), "Null");
        EXPECT_EQ(form.Get("country"), "FR");
        EXPECT_EQ(form.Get("win"), "1");
        EXPECT_EQ(form.Get("idUser"), engine::Device::UniqueIdentifier());
    }
}

TEST_F(ScoreClientTest, NoSavedCountryAsksForTheWorld) {
    // Without a saved code the country field is still sent, as "Null"; the race list has no such
    // field.
    EXPECT_EQ(ScoreClient::CountryListForm().Encode(), "table=useKorlap&limit=30&country=Null");
    EXPECT_EQ(ScoreClient::RaceListForm().Encode(), "table=useKorlap&limit=30");
}

}  // namespace
