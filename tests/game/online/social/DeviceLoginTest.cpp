/*
 * Tests the device-code log-in from the code shown in the dialog to the stored name and the
 * one-time reward, against the fake Graph service of SocialFixture. Failures are table-driven: a
 * case bends the service or the settings, and the test expects coins and identity untouched and a
 * message left in the dialog. The remaining tests look for the user token in written files and
 * check the form encoding and token rules of GraphClient directly.
 */
#include <filesystem>

#include "SocialFixture.h"
#include "engine/ui/Text.h"
#include "game/online/social/GraphClient.h"

using game::Modules;
using game::StatusLogin;

namespace {

class DeviceLoginTest : public SocialFixture {};

TEST_F(DeviceLoginTest, TheCodeIsShownPolledUntilApprovedAndTheFirstLoginPaysOnce) {
    // Two polls are answered as pending and the third brings the token, which is why three status
    // polls are expected below.
    graph.pendingPolls = 2;
    Modules::totalCoin = 250;
    Controller().FBlogin();
    ASSERT_TRUE(StepUntil([&] { return !controller->network().login().userCode.empty(); }));
    EXPECT_EQ(controller->network().login().status, StatusLogin::waiting);
    StepFor(0.05);
    auto* dialog = controller->loginBox->GetComponent<game::MessageLoginFB>();
    EXPECT_TRUE(controller->loginBox->activeSelf());
    EXPECT_EQ(dialog->textCode->text(), graph.userCode);

    ASSERT_TRUE(StepUntil([&] { return Modules::fbName != "Null"; }));
    EXPECT_EQ(graph.statusPolls(), 3) << Targets();  // two pending answers, then the token
    // The first log-in adds 10000 to the 250 set above, and bonusFacebook turns to "Yes" so that
    // it is not paid again.
    EXPECT_EQ(Modules::totalCoin, 10250);
    EXPECT_EQ(Modules::bonusFacebook, "Yes");
    EXPECT_EQ(Modules::fbID, "1001");
    EXPECT_EQ(Modules::fbName, "Mira");
    StepFor(0.1);
    EXPECT_FALSE(controller->loginBox->activeSelf()) << "the dialog closes once approved";

    // A later log-in pays nothing.
    controller->network().LogOut();
    // LogIn waits until fbName is no longer "Null", so a name left from the first log-in would
    // satisfy part of that wait too early.
    Modules::fbName = "Null";
    LogIn();
    EXPECT_EQ(Modules::totalCoin, 10250);
}

// One way for a log-in to fail. The name also becomes the test's suffix, and arrange may be null
// when the settings alone cause the failure.
struct FailedLogin {
    const char* name;
    std::function<void(FakeGraph&)> arrange;
    bool configured;
    const char* error;  // what the log-in reports, "" for any
};

class DeviceLoginFailureTest : public SocialFixture,
                               public ::testing::WithParamInterface<FailedLogin> {};

TEST_P(DeviceLoginFailureTest, ChangesNothingAndSaysWhy) {
    const FailedLogin& c = GetParam();
    Configure(c.configured);
    // Runs after Configure on purpose: the settings then hold the service's first client token,
    // and changing the token in the service afterwards makes the two differ.
    if (c.arrange)
        c.arrange(graph);
    Modules::totalCoin = 40;
    Controller().FBlogin();
    ASSERT_TRUE(StepUntil([&] { return controller->network().login().status == StatusLogin::failed; }));
    StepFor(0.2);
    EXPECT_FALSE(controller->network().IsLoggedIn());
    EXPECT_EQ(Modules::totalCoin, 40);
    EXPECT_EQ(Modules::bonusFacebook, "No");
    EXPECT_EQ(Modules::fbID, "Null");
    // An empty expected error skips the comparison, so those cases check just that the log-in
    // failed.
    if (*c.error) {
        EXPECT_EQ(controller->network().login().error, c.error);
    }
    // The dialog stays to tell the player.
    EXPECT_TRUE(controller->loginBox->activeSelf());
    EXPECT_FALSE(
        controller->loginBox->GetComponent<game::MessageLoginFB>()->textStatus->text().empty());
}

INSTANTIATE_TEST_SUITE_P(
    Answers, DeviceLoginFailureTest,
    ::testing::Values(
        FailedLogin{"NotConfigured", nullptr, false, "not configured"},
        FailedLogin{"Expired", [](FakeGraph& g) { g.expireLogin = true; }, true, ""},
        FailedLogin{"WrongClientToken", [](FakeGraph& g) { g.clientToken = "other"; }, true, ""},
        FailedLogin{"MalformedCodeAnswer",
                    [](FakeGraph& g) { g.Can("device/login", {200, R"({"code": "x", )"}); }, true,
                    "malformed answer"},
        FailedLogin{"CodeAnswerWithoutUserCode",
                    [](FakeGraph& g) {
                        // Everything but user_code is present, so there would be no code to show
                        // the player.
                        g.Can("device/login", {200, R"({"code":"c","verification_uri":"https://x/",)"
                                                    R"("expires_in":60})"});
                    },
                    true, "the log-in answer is incomplete"},
        FailedLogin{"PageThatIsNotAWebAddress",
                    [](FakeGraph& g) {
                        // All the fields are there, but the page is a file address, and it is
                        // turned down with the same message as a missing field.
                        g.Can("device/login", {200, R"({"code":"c","user_code":"AB","expires_in":60,)"
                                                    R"("verification_uri":"file:///etc/passwd"})"});
                    },
                    true, "the log-in answer is incomplete"},
        FailedLogin{"TokenTheNetworkCannotName",
                    [](FakeGraph& g) { g.Can("me", {200, R"({"first_name":"Mira"})"}); }, true,
                    "the network did not name the user"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(DeviceLoginTest, TheTokenRidesInTheHeaderAndIsInNoFileNorTheLog) {
    LogIn();
    controller->PostScore(true);
    ASSERT_TRUE(StepUntil([&] { return controller->isPostDone; }));
    StepFor(0.2);
    EXPECT_EQ(graph.tokenLeaks(), 0);
    // Writes pending preferences out first, so that the search below sees what would really stay
    // on disk.
    prefs->Flush();
    std::size_t files = 0;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(dir.path())) {
        if (!entry.is_regular_file())
            continue;
        ++files;
        EXPECT_EQ(Read(entry.path()).find(graph.userToken), std::string::npos) << entry.path();
    }
    // Without this, a walk over an empty folder would pass and prove nothing.
    EXPECT_GE(files, 2u) << "the log and the preference store are there to look in";
    EXPECT_NE(Read(dir / "varnolt.log").find("FB is logged in"), std::string::npos);
}

TEST(GraphClientFormTest, EveryNameAndValueIsEncodedOnItsOwn) {
    // Separators inside a value are escaped, "&" to %26, "=" to %3D and "," to %2C, so the plain
    // "&" and "=" left in the result are the form's own.
    EXPECT_EQ(game::GraphClient::EncodeForm({{"message", "a&b=c d"}, {"to", "1,2"}}),
              "message=a%26b%3Dc%20d&to=1%2C2");
}

TEST(GraphClientTokenTest, OnlyTokensThatFitOneHeaderAreTaken) {
    EXPECT_TRUE(game::GraphClient::IsUsableToken("EAAB.x-y_z"));
    // An empty token, a space, a line break or a tab is refused; a line break would start a new
    // header line. Length is limited too, as the 5000 characters below show.
    for (const char* bad : {"", "two words", "line\r\nX-Evil: 1", "tab\there"})
        EXPECT_FALSE(game::GraphClient::IsUsableToken(bad)) << bad;
    EXPECT_FALSE(game::GraphClient::IsUsableToken(std::string(5000, 'a')));
}

}  // namespace
