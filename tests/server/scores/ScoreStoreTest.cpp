/*
 * Tests ScoreStore directly, without HTTP, and runs each test against SQLite and PostgreSQL so
 * that both obey the same rules. Groups of posts go in through Apply, which returns where each
 * player stood before and after; BestScores and MostWins then show what was kept. The rules
 * checked are that the best score stays, the tallies add up and the other fields are replaced by
 * the latest post.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <set>
#include <thread>

#include "StoreBackends.h"

using game::protocol::PlayerRecord;
using game::protocol::PlayerRow;

namespace {

PlayerRecord Post(std::string device, std::string name, std::int64_t score, std::string country = "FR",
                  int win = 0, int lose = 0, int fail = 0) {
    PlayerRecord post;
    post.idUser = std::move(device);
    post.name = std::move(name);
    post.score = score;
    post.country = std::move(country);
    post.win = win;
    post.lose = lose;
    post.fail = fail;
    return post;
}

// Puts a row into one string, so a failed comparison shows order and values together. In rows from
// MostWins the score is the number of wins.
std::vector<std::string> Names(const std::vector<PlayerRow>& rows) {
    std::vector<std::string> names;
    for (const PlayerRow& row : rows)
        names.push_back(row.name + "=" + std::to_string(row.score));
    return names;
}

}  // namespace

template <typename Backend>
class ScoreStoreTest : public ::testing::Test {
protected:
    void SetUp() override {
        if (const std::string why = backend.Unavailable(); !why.empty())
            GTEST_SKIP() << why;
        store = backend.Open();
    }
    Backend backend;
    std::unique_ptr<server::scores::ScoreStore> store;
};

using Backends = ::testing::Types<tests::SqliteBackend, tests::PostgresBackend>;
TYPED_TEST_SUITE(ScoreStoreTest, Backends);

TYPED_TEST(ScoreStoreTest, UpsertKeepsTheBestScoreAddsTheTallyAndReplacesTheRest) {
    this->store->Apply({Post("dev-a", "Ann", 5000, "FR", 2, 1, 0)});
    PlayerRecord second = Post("dev-a", "Anna", 100, "DE", 1, 0, 3);
    second.avatar = "https://img.test/anna.png";
    this->store->Apply({second});

    EXPECT_TRUE(this->store->BestScores("FR", 30).empty());
    const auto rows = this->store->BestScores("DE", 30);
    ASSERT_EQ(rows.size(), 1u);
    // The score is the larger of 5000 and 100, while name, avatar and country come from the second
    // post. The last value is the rank, counted from 1. The race list below adds the wins, 2 + 1 =
    // 3.
    EXPECT_EQ(rows[0], (PlayerRow{"Anna", "https://img.test/anna.png", 5000, 1}));
    const auto race = this->store->MostWins(30);
    ASSERT_EQ(race.size(), 1u);
    EXPECT_EQ(race[0].score, 3);
}

TYPED_TEST(ScoreStoreTest, ACommitTellsWhereItsPlayersStoodBeforeAndAfter) {
    using server::scores::PlayerChange;
    using server::scores::Standing;
    // A new player has no standing before. The flag at the end tells whether any race was counted:
    // Bo's single loss sets it with 0 wins, while Ann has no tally at all.
    EXPECT_EQ(this->store->Apply({Post("dev-a", "Ann", 5000, "FR"), Post("dev-b", "Bo", 10, "DE", 0, 1)}),
              (std::vector<PlayerChange>{{std::nullopt, {"FR", 5000, 0, false}}, {std::nullopt, {"DE", 10, 0, true}}}));
    // The same device twice in one group: the second post sees the first.
    EXPECT_EQ(this->store->Apply({Post("dev-a", "Ann", 100, "JP", 2), Post("dev-a", "Ann", 7000, "JP", 1)}),
              (std::vector<PlayerChange>{{Standing{"FR", 5000, 0, false}, {"JP", 5000, 2, true}},
                                         {Standing{"JP", 5000, 2, true}, {"JP", 7000, 3, true}}}));
}

TYPED_TEST(ScoreStoreTest, ALaterPostChangesExactlyWhatItBrings) {
    using server::scores::Standing;
    struct Case {
        const char* what;
        std::int64_t score;
        std::string country;
        int win, lose;
        // The standing expected after the later post. For "a win" the best stays 5000 and the wins
        // are 2 + 3 = 5.
        Standing after;
    };
    // Each player first posts 5000 from FR with two wins.
    const Case cases[] = {
        {"no new best, no win, same country", 100, "FR", 0, 1, {"FR", 5000, 2, true}},
        {"a new best", 9000, "FR", 0, 0, {"FR", 9000, 2, true}},
        {"another country", 100, "DE", 0, 0, {"DE", 5000, 2, true}},
        {"a win", 100, "FR", 3, 0, {"FR", 5000, 5, true}},
        {"everything at once", 9000, "DE", 1, 4, {"DE", 9000, 3, true}},
    };
    for (std::size_t i = 0; i < std::size(cases); ++i) {
        const Case& c = cases[i];
        SCOPED_TRACE(c.what);
        const std::string device = "dev-" + std::to_string(i);
        // The later name is unique to the case, so finding it in a list proves that this player's
        // row was renamed and not another one's.
        const std::string name = "Anna" + std::to_string(i);
        this->store->Apply({Post(device, "Ann", 5000, "FR", 2)});
        PlayerRecord later = Post(device, name, c.score, c.country, c.win, c.lose);
        later.avatar = "https://img.test/" + name + ".png";
        const auto changes = this->store->Apply({later});
        ASSERT_EQ(changes.size(), 1u);
        EXPECT_EQ(changes[0].after, c.after);
        const auto find = [&](const std::vector<PlayerRow>& rows) {
            const auto it = std::find_if(rows.begin(), rows.end(), [&](const PlayerRow& row) { return row.name == name; });
            return it == rows.end() ? std::optional<PlayerRow>() : *it;
        };
        const auto listed = find(this->store->BestScores(c.after.country, 30));
        ASSERT_TRUE(listed.has_value());
        EXPECT_EQ(listed->avatar, later.avatar);
        EXPECT_EQ(listed->score, c.after.score);
        // A player who moved must have left the old country's list, not only joined the new one.
        if (c.after.country != "FR") {
            EXPECT_FALSE(find(this->store->BestScores("FR", 30)).has_value());
        }
        const auto raced = find(this->store->MostWins(30));
        ASSERT_TRUE(raced.has_value());
        EXPECT_EQ(raced->score, c.after.wins);
        // A score of 0 without a tally changes nothing but the country.
        this->store->Apply({Post(device, name, 0, "JP")});  // out of the way of the next case
    }
}

TYPED_TEST(ScoreStoreTest, OneGroupMayHoldTheSameDeviceTwice) {
    // The best score is in the middle, so keeping the first or the last post of the group would
    // give 10 or 20 instead of 30.
    this->store->Apply({Post("dev-a", "Ann", 10, "FR", 1), Post("dev-a", "Ann", 30, "FR", 1),
                        Post("dev-a", "Ann", 20, "FR", 1)});
    const auto rows = this->store->BestScores("FR", 30);
    ASSERT_EQ(rows.size(), 1u);
    EXPECT_EQ(rows[0].score, 30);
    EXPECT_EQ(this->store->MostWins(30)[0].score, 3);
}

TYPED_TEST(ScoreStoreTest, ListsRankBestFirstByCountryAndWorldWithinTheLimit) {
    this->store->Apply({Post("a", "A", 1000, "FR"), Post("b", "B", 5000, "FR"), Post("c", "C", 3000, "DE"),
                        Post("d", "D", 3000, "FR"), Post("e", "E", 3000, "FR")});
    EXPECT_EQ(Names(this->store->BestScores("FR", 30)),
              (std::vector<std::string>{"B=5000", "D=3000", "E=3000", "A=1000"}));
    // The limit applies after ranking: E and A fall off. C, D and E share 3000 and must still come
    // in a fixed order.
    EXPECT_EQ(Names(this->store->BestScores("Null", 3)), (std::vector<std::string>{"B=5000", "C=3000", "D=3000"}));
    const auto ranked = this->store->BestScores("Null", 30);
    for (std::size_t i = 0; i < ranked.size(); ++i)
        EXPECT_EQ(ranked[i].rank, static_cast<int>(i) + 1);
    EXPECT_TRUE(this->store->BestScores("JP", 30).empty());
}

TYPED_TEST(ScoreStoreTest, RaceListHoldsRacersOnlyMostWinsFirst) {
    this->store->Apply({Post("a", "NeverRaced", 9000), Post("b", "Loser", 10, "FR", 0, 4),
                        Post("c", "Champ", 20, "FR", 7), Post("d", "Second", 30, "FR", 2, 1)});
    // NeverRaced is left out despite the highest score, since no race was counted. Loser has 0
    // wins but 4 losses and so belongs in the list.
    EXPECT_EQ(Names(this->store->MostWins(30)), (std::vector<std::string>{"Champ=7", "Second=2", "Loser=0"}));
    EXPECT_EQ(Names(this->store->MostWins(1)), (std::vector<std::string>{"Champ=7"}));
}

TYPED_TEST(ScoreStoreTest, TextIsStoredAsValuesNeverAsSql) {
    this->store->Apply({Post("x'); DROP TABLE players; --", "Robert'); DROP TABLE players;--", 7)});
    // Had the quote ended the SQL text, the table would be gone or the name cut short; instead it
    // comes back unchanged.
    const auto rows = this->store->BestScores("FR", 30);
    ASSERT_EQ(rows.size(), 1u);
    EXPECT_EQ(rows[0].name, "Robert'); DROP TABLE players;--");
}

TYPED_TEST(ScoreStoreTest, StoresOpeningTogetherShareOneSchema) {
    // Several server processes may start at once against one database.
    std::vector<std::thread> openers;
    std::atomic<int> failures{0};
    for (int i = 0; i < 4; ++i) {
        // i is captured by value, because the loop changes it while the threads run. An exception
        // leaving a thread would end the whole test program, so it is caught and counted in an
        // atomic.
        openers.emplace_back([&, i] {
            try {
                this->backend.Open()->Apply({Post("dev-" + std::to_string(i), "P", i)});
            } catch (const std::exception&) {
                ++failures;
            }
        });
    }
    for (auto& opener : openers)
        opener.join();
    EXPECT_EQ(failures.load(), 0);
    // Read through the store opened in SetUp, so the four posts made through other stores must
    // have reached the same tables.
    EXPECT_EQ(this->store->BestScores("FR", 30).size(), 4u);
}
