/*
 * Exercises DailyPool without a server: small JSON pools built in memory, plus the pool file
 * shipped in the source tree. The tests fix the exact text served for a day, the rule that the
 * choice follows from the day alone, and the refusal of bad input by an exception that names the
 * faulty entry or file.
 */
#include <gtest/gtest.h>

#include <set>

#include "game/online/protocol/ChallengeString.h"
#include "game/online/protocol/MissionString.h"
#include "server/scores/DailyPool.h"

using server::scores::DailyPool;
using namespace std::chrono;

namespace {

// The arguments are pasted between the brackets as they are, so a caller can join several entries
// with a comma or pass an empty string for an empty array.
std::string Pool(const std::string& mission, const std::string& challenge) {
    return R"({"missions":[)" + mission + R"(],"challenges":[)" + challenge + "]}";
}

const std::string kMission = R"({"id":"M07","item":2,"count":20,"reward":0,"amount":500})";
const std::string kChallenge = R"({"id":"C03","word":"TRAIN","reward":0,"low":500,"high":1500})";

}  // namespace

TEST(DailyPoolTest, TheShippedPoolServesValidStringsEveryDay) {
    // VARNOLT_SOURCE_DIR must be set, because a std::string cannot be built from the null pointer
    // getenv returns otherwise.
    const DailyPool pool = DailyPool::Load(std::string(getenv("VARNOLT_SOURCE_DIR")) + "/assets/pool.json");
    EXPECT_GE(pool.MissionCount(), 14u);
    EXPECT_GE(pool.ChallengeCount(), 14u);
    std::set<std::string> ids;
    const sys_days start = 2025y / June / 1;
    for (int i = 0; i < 60; ++i) {
        const sys_days day = start + days(i);
        const auto mission = game::protocol::MissionString::Parse(pool.MissionFor(day));
        const auto challenge = game::protocol::ChallengeString::Parse(pool.ChallengeFor(day));
        ASSERT_TRUE(mission) << pool.MissionFor(day);
        ASSERT_TRUE(challenge) << pool.ChallengeFor(day);
        EXPECT_EQ(mission->date, DailyPool::DateText(day));
        ids.insert(mission->id);
    }
    // Holds only if the ids are distinct and the pool has at most 60 missions, one for each day
    // tried.
    EXPECT_EQ(ids.size(), pool.MissionCount());  // every entry comes round
}

TEST(DailyPoolTest, TheChoiceDependsOnlyOnTheDay) {
    const DailyPool pool = DailyPool::Parse(Pool(kMission + "," + R"({"id":"M08","item":1,"count":5,"reward":1,"amount":2})",
                                                 kChallenge));
    const sys_days day = 2025y / June / 1;
    EXPECT_EQ(pool.MissionFor(day), DailyPool::Parse(Pool(kMission + "," + R"({"id":"M08","item":1,"count":5,"reward":1,"amount":2})", kChallenge)).MissionFor(day));
    EXPECT_NE(pool.MissionFor(day), pool.MissionFor(day + days(1)));
    // substr(11) drops the ten characters of the date and the semicolon after it. With two
    // missions the choice alternates, so two days on the same entry returns under a new date.
    EXPECT_EQ(pool.MissionFor(day).substr(11), pool.MissionFor(day + days(2)).substr(11));
    // The fields are date, id, word, reward, then low and high joined by a comma.
    EXPECT_EQ(DailyPool::Parse(Pool(kMission, kChallenge)).ChallengeFor(day), "2025-06-01;C03;TRAIN;0;500,1500");
    EXPECT_EQ(DailyPool::Parse(Pool(kMission, kChallenge)).MissionFor(day), "2025-06-01;M07;2;20;0;500");
    // A day before 1970 has a negative day count and must still come out as the right date.
    EXPECT_EQ(DailyPool::DateText(sys_days(1969y / December / 31)), "1969-12-31");
}

TEST(DailyPoolTest, ABadEntryIsRefusedByName) {
    struct Case {
        // names is the text the error message must contain: the array, the index counted from 0
        // and the id. An entry without an id can only be named by its index, and a duplicate is
        // reported at its second place, missions[1].
        std::string json, names;
    } cases[] = {
        {Pool(R"({"id":"M01","item":6,"count":20,"reward":0,"amount":500})", kChallenge), "missions[0] \"M01\""},
        {Pool(kMission + R"(,{"id":"M02","item":1,"count":0,"reward":0,"amount":500})", kChallenge), "missions[1] \"M02\""},
        {Pool(R"({"id":"M01","item":1,"count":-3,"reward":0,"amount":500})", kChallenge), "missions[0] \"M01\""},
        {Pool(R"({"id":"M01","item":1,"count":2,"reward":5,"amount":500})", kChallenge), "missions[0] \"M01\""},
        {Pool(R"({"id":"M01","item":"1","count":2,"reward":0,"amount":500})", kChallenge), "missions[0] \"M01\""},
        {Pool(R"({"id":"M 1","item":1,"count":2,"reward":0,"amount":500})", kChallenge), "missions[0] \"M 1\""},
        {Pool(R"({"item":1,"count":2,"reward":0,"amount":500})", kChallenge), "missions[0]"},
        {Pool(kMission + "," + kMission, kChallenge), "missions[1] \"M07\""},
        {Pool(kMission, R"({"id":"C01","word":"","reward":0,"low":1,"high":2})"), "challenges[0] \"C01\""},
        {Pool(kMission, R"({"id":"C01","word":"Run","reward":0,"low":1,"high":2})"), "challenges[0] \"C01\""},
        {Pool(kMission, R"({"id":"C01","word":"RUN","reward":0,"low":3,"high":2})"), "challenges[0] \"C01\""},
        {Pool(kMission, R"({"id":"C01","word":"RUN","reward":9,"low":1,"high":2})"), "challenges[0] \"C01\""},
        {Pool(kMission, ""), "\"challenges\""},
        {R"({"missions":[]})", "\"missions\""},
        {"[1,2]", "not a JSON object"},
        {"{", "not a JSON object"},
    };
    for (const auto& c : cases) {
        try {
            DailyPool::Parse(c.json);
            // Reached only when Parse accepted the input. An exception that is not a runtime_error
            // is not caught here and fails the test as well.
            ADD_FAILURE() << "accepted " << c.json;
        } catch (const std::runtime_error& error) {
            EXPECT_NE(std::string(error.what()).find(c.names), std::string::npos) << error.what();
        }
    }
}

TEST(DailyPoolTest, AMissingFileIsNamed) {
    try {
        DailyPool::Load("/nonexistent/pool.json");
        ADD_FAILURE() << "a missing file loaded";
    } catch (const std::runtime_error& error) {
        EXPECT_NE(std::string(error.what()).find("/nonexistent/pool.json"), std::string::npos);
    }
}
