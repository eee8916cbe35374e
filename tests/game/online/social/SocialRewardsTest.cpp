/*
 * Tests what sharing and inviting pay. The invite reward is first checked as plain arithmetic on
 * the service's answer, then through the friend picker, where coins may move just after the
 * service has taken the request. Sharing is checked through the share card, which unlocks a hero
 * once, and through the address of the web feed dialog, whose fields must survive encoding.
 */
#include <algorithm>

#include "SocialFixture.h"
#include "engine/platform/UrlCoding.h"
#include "game/online/social/MessageInviteFB.h"
#include "game/ui/languages/AllLanguages.h"

using game::Modules;

namespace {

// An answer from the service, the allowance left before it, and the coins it must pay.
struct Invite {
    const char* answer;
    int allowance;
    int paid;
};

class InviteRewardTest : public ::testing::TestWithParam<Invite> {};

TEST_P(InviteRewardTest, PaysPerFriendWithinTheDaysAllowance) {
    const Invite& c = GetParam();
    Modules::totalCoin = 1000;
    Modules::coinMaxInvite = c.allowance;
    game::MessageInviteFB::RewardInviteFB(c.answer);
    EXPECT_EQ(Modules::totalCoin, 1000 + c.paid);
    // The allowance shrinks by what was really paid, so coins and allowance stay in step even when
    // the reward is cut.
    EXPECT_EQ(Modules::coinMaxInvite, c.allowance - c.paid);
}

// A friend is worth 300 coins, so three pay 900. Twenty would pay 6000 but are cut to the
// allowance of 5000, and two are cut from 600 to 400. A missing, empty or non-text "to" pays
// nothing, and neither does broken or empty input.
INSTANTIATE_TEST_SUITE_P(
    Answers, InviteRewardTest,
    ::testing::Values(Invite{R"({"request":"r","to":"1,2,3"})", 5000, 900},
                      Invite{R"({"to":"1,2,3,4,5,6,7,8,9,10,11,12,13,14,15,16,17,18,19,20"})",
                             5000, 5000},
                      Invite{R"({"to":"1,2"})", 0, 0}, Invite{R"({"to":"1,2"})", 400, 400},
                      Invite{R"({"request":"r"})", 5000, 0}, Invite{R"({"to":""})", 5000, 0},
                      Invite{R"({"to":["1","2"]})", 5000, 0}, Invite{"{not json", 5000, 0},
                      Invite{"", 5000, 0}));

class SocialRewardsTest : public SocialFixture {};

TEST_F(SocialRewardsTest, PickedFriendsGetTheRequestAndPayOnceItIsTaken) {
    LogIn();
    auto* picker = controller->friendPickerBox->GetComponent<game::MessageFriendPicker>();
    game::MessageInviteFB::SendInvite();
    ASSERT_TRUE(StepUntil([&] { return picker->friends().size() == 3; }));
    picker->Toggle(0);
    picker->Toggle(2);
    picker->Toggle(1);
    picker->Toggle(1);  // ticked and unticked
    // Noted after the log-in, which pays a reward of its own.
    const int coins = Modules::totalCoin;
    picker->ButtonSendClick();
    ASSERT_TRUE(StepUntil([&] { return Modules::totalCoin == coins + 600; }));
    // Friends 0 and 2 stay ticked and go out in one comma-joined request. Two at 300 pay 600,
    // which leaves 5000 - 600 = 4400 of the allowance.
    EXPECT_EQ(graph.appRequestsTo(), std::vector<std::string>{"2002,4004"});
    EXPECT_EQ(Modules::coinMaxInvite, 4400);
}

TEST_F(SocialRewardsTest, AClosedPickerOrARefusedRequestPaysNothing) {
    LogIn();
    const int coins = Modules::totalCoin;
    auto* picker = controller->friendPickerBox->GetComponent<game::MessageFriendPicker>();
    game::MessageInviteFB::SendInvite();
    ASSERT_TRUE(StepUntil([&] { return picker->friends().size() == 3; }));
    picker->Toggle(0);
    picker->ButtonCloseClick();

    graph.Can("me/apprequests", {500, R"({"error": {"message": "down"}})"});
    game::MessageInviteFB::SendInvite();
    ASSERT_TRUE(StepUntil([&] { return picker->friends().size() == 3; }));
    picker->Toggle(0);
    picker->ButtonSendClick();
    ASSERT_TRUE(StepUntil([&] {
        const auto seen = graph.targets();
        // A count of exactly 1 shows that the closed picker sent no request and that the refused
        // one did go out.
        return std::count(seen.begin(), seen.end(), "/me/apprequests") == 1;
    }));
    // Gives the refusal time to be handled, since a wrong payment would come just after the
    // answer.
    StepFor(0.3);
    EXPECT_EQ(Modules::totalCoin, coins);
    EXPECT_EQ(Modules::coinMaxInvite, 5000);
}

TEST_F(SocialRewardsTest, TheShareRewardHeroComesOnceWhateverTheAnswer) {
    Modules::linkChange = "https://links.invalid/Change.php";
    Modules::linkStoreGame = "?index=0";
    LogIn();
    auto* card = controller->shareCardBox->GetComponent<game::MessageShareCard>();
    EXPECT_FALSE(Modules::CheckReceivedFB());
    Modules::ClickShareFB();
    EXPECT_TRUE(controller->shareCardBox->activeSelf());
    card->ButtonCloseClick();  // cancelled: rewarded all the same
    EXPECT_TRUE(Modules::CheckReceivedFB());
    Modules::ClickShareFB();
    card->ButtonPostClick();
    ASSERT_TRUE(StepUntil([&] { return graph.feedPosts().size() == 1; }));
    StepFor(0.2);
    EXPECT_EQ(graph.feedPosts()[0], "https://links.invalid/Change.php?index=0");
    // Two shares, one cancelled and one posted, must leave the reward hero in the list a single
    // time.
    EXPECT_EQ(std::count(Modules::listHeroUnlock.begin(), Modules::listHeroUnlock.end(),
                         Modules::codeHeroReward),
              1);
    EXPECT_EQ(prefs->GetString("SaveHeroUnlock").empty(), false);
}

// Splits a query at "&" and decodes each value.
std::vector<std::pair<std::string, std::string>> Query(const std::string& address) {
    std::vector<std::pair<std::string, std::string>> fields;
    std::string query = address.substr(address.find('?') + 1);
    std::size_t at = 0;
    // The limit is inclusive so that an empty last field is still reported. For "a=1&b=2", at goes
    // 0, 4, 8 and the loop ends, as 8 is past the length of 7.
    while (at <= query.size()) {
        const std::size_t end = std::min(query.find('&', at), query.size());
        const std::string field = query.substr(at, end - at);
        // Without "=", find gives npos, and npos + 1 wraps to 0, so the whole field serves as both
        // name and value.
        const std::size_t eq = field.find('=');
        fields.emplace_back(field.substr(0, eq),
                            httplib::detail::decode_url(field.substr(eq + 1), false));
        at = end + 1;
    }
    return fields;
}

TEST_F(SocialRewardsTest, TheWebFeedDialogKeepsEveryFieldWhole) {
    auto& detail = game::AllLanguages::menuInforDetail;
    // The text table is shared with other tests. It is put back before the first ASSERT, so that
    // an early return cannot leave the changed text behind.
    const std::string kept = detail[0];
    detail[0] = "Run & jump = fun?";
    Modules::totalScore = 1234;
    Modules::linkChange = "https://links.invalid/C.php";
    Modules::linkStoreGame = "?index=0&x=1";
    const auto fields = Query(Modules::ShareFeedAddress());
    detail[0] = kept;
    // The "&" and "=" inside the text and the link would produce more than seven fields if they
    // were not encoded.
    ASSERT_EQ(fields.size(), 7u);
    const char* names[] = {"app_id", "link", "picture", "name", "caption", "description",
                           "redirect_uri"};
    for (std::size_t i = 0; i < 7; ++i)
        EXPECT_EQ(fields[i].first, names[i]);
    EXPECT_EQ(fields[0].second, graph.appId);
    EXPECT_EQ(fields[1].second, "https://links.invalid/C.php?index=0&x=1");
    EXPECT_NE(fields[3].second.find("1234"), std::string::npos);
    EXPECT_EQ(fields[5].second, "Run & jump = fun?. " + Modules::ShareScoreText());
}

TEST_F(SocialRewardsTest, SharingBeforeLoggingInAsksForTheLogIn) {
    Controller();
    Modules::ClickShareFB();
    // Without a log-in the share card stays closed and the login box opens instead; the reward
    // must not be given yet.
    EXPECT_FALSE(controller->shareCardBox->activeSelf());
    EXPECT_TRUE(controller->loginBox->activeSelf());
    EXPECT_FALSE(Modules::CheckReceivedFB());
}

}  // namespace
