#include <gtest/gtest.h>

#include "game/online/protocol/ChallengeString.h"
#include "game/online/protocol/MissionString.h"

using game::protocol::ChallengeString;
using game::protocol::MissionString;

TEST(MissionStringTest, ReadsTheFieldsOfAGoodMission) {
    const auto mission = MissionString::Parse("2025-06-01;M07;2;20;0;500");
    ASSERT_TRUE(mission);
    EXPECT_EQ(mission->date, "2025-06-01");
    EXPECT_EQ(mission->id, "M07");
    EXPECT_EQ(mission->itemKind, 2);
    EXPECT_EQ(mission->count, 20);
    EXPECT_EQ(mission->rewardKind, 0);
    EXPECT_EQ(mission->rewardAmount, 500);
    EXPECT_EQ(mission->ToString(), "2025-06-01;M07;2;20;0;500");
}

TEST(MissionStringTest, RefusesStringsTheGameWouldMisread) {
    const char* bad[] = {
        "",                              // no fields
        "2025-06-01;M07;2;20;0",         // five fields
        "2025-06-01;M07;2;20;0;500;1",   // a trailing seventh field
        "2025-06-01;M07;6;20;0;500",     // item kind past the six the game has
        "2025-06-01;M07;2;20;5;500",     // reward kind past 0-4
        "2025-06-01;M07;2;0;0;500",      // a count of 0 is complete before it starts
        "2025-06-01;M07;-1;20;0;500",    // a sign
        "2025-06-01;M07;2;2x;0;500",     // a non-digit
        "2025-06-01;M07;2; 20;0;500",    // a space reads back empty from the store
        "2025-06-01;M:07;2;20;0;500",    // so does ':'
        "2025-06-01;M07;2;;0;500",       // an empty number
        "2025-06-01;M07;2;20;0;5000000000",  // beyond an int
        "2025-06-01;M\xc3\xa9;2;20;0;500",   // a foreign letter
    };
    for (const char* text : bad) {
        EXPECT_FALSE(MissionString::Parse(text)) << text;
        EXPECT_FALSE(MissionString::Problem(text).empty()) << text;
    }
}

TEST(MissionStringTest, HonoursTheItemKindsTheGameHas) {
    EXPECT_TRUE(MissionString::Parse("d;M1;5;1;4;0"));
    EXPECT_FALSE(MissionString::Parse("d;M1;5;1;4;0", 5));
    EXPECT_TRUE(MissionString::Problem("d;M1;5;1;4;0").empty());
}

TEST(ChallengeStringTest, ReadsTheFieldsOfAGoodChallenge) {
    const auto challenge = ChallengeString::Parse("2025-06-01;C03;TRAIN;0;500,1500");
    ASSERT_TRUE(challenge);
    EXPECT_EQ(challenge->word, "TRAIN");
    EXPECT_EQ(challenge->rewardKind, 0);
    EXPECT_EQ(challenge->rewardLow, 500);
    EXPECT_EQ(challenge->rewardHigh, 1500);
    EXPECT_EQ(challenge->ToString(), "2025-06-01;C03;TRAIN;0;500,1500");
    EXPECT_TRUE(ChallengeString::Parse("d;C1;RUN;4;5,5"));  // equal ends pay that number
}

TEST(ChallengeStringTest, RefusesStringsTheGameWouldMisread) {
    const char* bad[] = {
        "2025-06-01;C03;TRAIN;0",               // four fields
        "2025-06-01;C03;TRAIN;0;500,1500;x",    // six fields
        "2025-06-01;C03;;0;500,1500",           // empty word
        "2025-06-01;C03;Train;0;500,1500",      // letters the game has no block for
        "2025-06-01;C03;TR4IN;0;500,1500",
        "2025-06-01;C03;TRAIN;5;500,1500",      // reward kind past 0-4
        "2025-06-01;C03;TRAIN;x;500,1500",
        "2025-06-01;C03;TRAIN;0;500",           // no ','
        "2025-06-01;C03;TRAIN;0;500,1500,9",
        "2025-06-01;C03;TRAIN;0;1500,500",      // low above high
        "2025-06-01;C03;TRAIN;0;,500",
        "2025-06-01;C 03;TRAIN;0;500,1500",     // a space
    };
    for (const char* text : bad) {
        EXPECT_FALSE(ChallengeString::Parse(text)) << text;
        EXPECT_FALSE(ChallengeString::Problem(text).empty()) << text;
    }
}
