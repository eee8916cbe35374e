/*
 * Checks how the mission and challenge dialogs fetch an offer, take it on, cancel it or refuse it.
 * StartShowMessage asks the server, Settle steps the scene until the answer has been read, and the
 * result lands in Modules: the Use strings hold what is in progress, the New strings what waits
 * for Apply, and the Old strings what was completed. Tests compare those strings with the dialog's
 * labels. The server is local, either a LocalScoreServer or a fake one with fixed bodies, and
 * PointAt chooses which one the game asks.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/core/GameObject.h"
#include "engine/platform/Web.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/online/client/LocalScoreServer.h"
#include "game/online/client/OnlineFixture.h"
#include "game/progression/ChallengeController.h"
#include "game/progression/MissionsController.h"
#include "game/ui/languages/AllLanguages.h"
#include "support/FakeWebServer.h"

using engine::GameObject;
using game::AllLanguages;
using game::Modules;

namespace {

// Both dialogs with the parts they fill, their controllers on objects that stay active.
class OfferDialogsTest : public OnlineFixture {
protected:
    void SetUp() override {
        OnlineFixture::SetUp();
        // Has to come before a dialog asks for an offer, since it sets the address the request
        // goes to.
        PointAt(server.Base());
        missions = Dialog<game::MissionsController>("Missions");
        challenge = Dialog<game::ChallengeController>("Challenge");
        missions->iconRequire = Part("IconRequire")->AddComponent<engine::Image>();
        missions->iconResult = Part("IconResult")->AddComponent<engine::Image>();
        missions->numRequire = Part("NumRequire")->AddComponent<engine::Text>();
        missions->numResult = Part("NumResult")->AddComponent<engine::Text>();
        challenge->textValueText = Part("TextValueText")->AddComponent<engine::Text>();
        for (auto* text : {&Modules::dataMissionsUse, &Modules::dataMissionsNew,
                           &Modules::dataMissionsOld, &Modules::dataChallengeUse,
                           &Modules::dataChallengeNew, &Modules::dataChallengeOld})
            text->clear();
        // These flags mark the first offer after start, which is taken on without a click. Tests
        // of the Apply path clear the flag themselves.
        Modules::autoGetMissions = Modules::autoGetChallenge = true;
        Modules::newMissions = Modules::newChallenge = false;
    }

    template <class T>
    T* Dialog(const std::string& name) {
        GameObject* box = scene.CreateGameObject(name + "Box");
        // The controller sits beside the box and not inside it, because the box starts inactive
        // and the fetch must go on running.
        T* controller = scene.CreateGameObject(name + "Controller")->AddComponent<T>();
        controller->messageBox = box;
        controller->parentContent = scene.CreateGameObject("ParentContent", box);
        controller->parentContent->SetActive(false);
        controller->imageButApplyCancel = Part("Button", box)->AddComponent<engine::Image>();
        controller->textApplyCancel = Part("TextApplyCancel", box)->AddComponent<engine::Text>();
        controller->textNoContent = Part("TextNoContent", box)->AddComponent<engine::Text>();
        controller->textTitle = Part("TextTitle", box)->AddComponent<engine::Text>();
        box->SetActive(false);
        return controller;
    }
    GameObject* Part(const char* name, GameObject* parent = nullptr) {
        return scene.CreateGameObject(name, parent);
    }
    bool Settled() { return scene.Service<engine::Web>().inFlight() == 0; }
    // The fetch polls every 0.1 s of game time, so its answer lands within a few polls.
    void Settle() {
        StepFor(0.05);
        // A failed assertion here leaves this helper only; the calling test carries on with its
        // own checks.
        ASSERT_TRUE(StepUntil([&] { return Settled(); }));
        // The end of the transfer is not yet the reading of it: 0.3 s gives the 0.1 s poll about
        // three turns to pick up the answer.
        StepFor(0.3);
    }
    static bool NoContent(const game::DailyOfferDialog& d) {
        return d.textNoContent->gameObject().activeSelf();
    }
    static const std::string& Label(const game::DailyOfferDialog& d) {
        return d.textApplyCancel->text();
    }
    // Asks the server directly, past the game's own web service, so the expected text does not
    // depend on the code under test. A failed request gives an empty string.
    std::string ServerMission() {
        httplib::Client client("127.0.0.1", server.port);
        auto answer = client.Post("/GetMissions.php", "table=MissionsDelvo",
                                  "application/x-www-form-urlencoded");
        return answer ? answer->body : "";
    }

    LocalScoreServer server;
    game::MissionsController* missions = nullptr;
    game::ChallengeController* challenge = nullptr;
};

TEST_F(OfferDialogsTest, TheFirstOfferAfterStartIsTakenOnAndShownWithCancel) {
    missions->StartShowMessage(false);
    challenge->StartShowMessage(false);
    Settle();
    EXPECT_EQ(Modules::dataMissionsUse, ServerMission());
    // Needed beside the comparison above, which would also pass if both requests had failed and
    // left empty strings.
    EXPECT_FALSE(Modules::dataMissionsUse.empty());
    // Taking the offer uses up the automatic acceptance, so a later one waits for Apply.
    EXPECT_FALSE(Modules::autoGetMissions);
    EXPECT_EQ(Label(*missions), AllLanguages::menuCancel[0]);
    EXPECT_FALSE(NoContent(*missions));
    EXPECT_TRUE(missions->parentContent->activeSelf());
    EXPECT_EQ(missions->numRequire->text(), "x" + std::to_string(Modules::totalItemMissions));
    EXPECT_FALSE(Modules::dataChallengeUse.empty());
    // The word is kept as a list of letters, while the dialog shows them joined.
    std::string word;
    for (const auto& letter : Modules::listTextRequire)
        word += letter;
    EXPECT_FALSE(word.empty());
    EXPECT_EQ(challenge->textValueText->text(), word);
    // Back on the menu the mission in progress is shown again without asking the server.
    missions->StartShowMessage(false);
    EXPECT_EQ(Label(*missions), AllLanguages::menuCancel[0]);
    // Looked at without stepping the scene: the label is already Cancel and no request has gone
    // out.
    EXPECT_EQ(scene.Service<engine::Web>().inFlight(), 0u);
}

TEST_F(OfferDialogsTest, TheMissionCompletedTodayIsRefusedUntilANewDay) {
    // The completed mission is made identical to what the server offers, which is the ground for
    // refusing it.
    Modules::dataMissionsOld = ServerMission();
    missions->StartShowMessage(false);
    Settle();
    EXPECT_TRUE(Modules::dataMissionsUse.empty());
    EXPECT_TRUE(NoContent(*missions));
    EXPECT_EQ(Label(*missions), AllLanguages::menuApply[0]);
    // Apply with nothing to take on closes the dialog.
    missions->messageBox->SetActive(true);
    missions->ButtonApplyCancelClick();
    EXPECT_FALSE(missions->messageBox->activeSelf());

    // The new-day flag lifts the refusal for the very same text. It is then taken on without
    // Apply, so the earlier refusal did not use up the automatic acceptance.
    Modules::newMissions = true;
    missions->StartShowMessage(false);
    Settle();
    EXPECT_EQ(Modules::dataMissionsUse, Modules::dataMissionsOld);
}

TEST_F(OfferDialogsTest, CancelWithTheServerGoneDropsTheMission) {
    missions->StartShowMessage(false);
    Settle();
    ASSERT_FALSE(Modules::dataMissionsUse.empty());
    // Moved only after the mission has been taken on, so the fetch that fails is the one that
    // follows Cancel. The mission must be gone all the same, with the dialog back at Apply and no
    // content.
    PointAt("http://127.0.0.1:9/");
    missions->ButtonApplyCancelClick();
    Settle();
    EXPECT_TRUE(Modules::dataMissionsUse.empty());
    EXPECT_TRUE(NoContent(*missions));
    EXPECT_EQ(Label(*missions), AllLanguages::menuApply[0]);
}

TEST_F(OfferDialogsTest, AnOfferThatIsNotAfterTheFirstIsTakenOnlyWithApply) {
    // Without automatic acceptance the offer stops in dataMissionsNew and is shown, while
    // dataMissionsUse stays empty until the click copies it over.
    Modules::autoGetMissions = false;
    missions->StartShowMessage(false);
    Settle();
    EXPECT_TRUE(Modules::dataMissionsUse.empty());
    EXPECT_FALSE(Modules::dataMissionsNew.empty());
    EXPECT_FALSE(NoContent(*missions));
    missions->ButtonApplyCancelClick();
    EXPECT_EQ(Modules::dataMissionsUse, Modules::dataMissionsNew);
    EXPECT_EQ(Label(*missions), AllLanguages::menuCancel[0]);
}

// A server that answers both scripts with fixed bodies.
void Serve(FakeWebServer& fake, const std::string& mission, const std::string& challengeText) {
    // The body is captured by value because the handler answers requests after Serve has returned.
    // Both routes are in place before the server starts.
    fake.http.Post("/GetMissions.php", [mission](const httplib::Request&, httplib::Response& r) {
        r.set_content(mission, "text/plain");
    });
    fake.http.Post("/GetChallenge.php",
                   [challengeText](const httplib::Request&, httplib::Response& r) {
                       r.set_content(challengeText, "text/plain");
                   });
    fake.Start();
}

TEST_F(OfferDialogsTest, OffersTheGameCannotShowAreNoContent) {
    // A mission that passes has six fields split by semicolons and a challenge has five. After the
    // null and empty answers, the rows break one thing each: a field too many; kind 9 or an empty
    // word; a required amount of 0 or rewards without a comma; "2x" as a number or 7 in the fourth
    // field; a space inside a number or rewards that fall from 1500 to 500.
    const struct {
        const char* mission;
        const char* challenge;
    } cases[] = {{"null", "null"},
                 {"", ""},
                 {"2025-06-01;M07;2;20;0;500;7", "2025-06-01;C03;TRAIN;0;500,1500;x"},
                 {"2025-06-01;M07;9;20;0;500", "2025-06-01;C03;;0;500,1500"},
                 {"2025-06-01;M07;2;0;0;500", "2025-06-01;C03;TRAIN;0;5001500"},
                 {"2025-06-01;M07;2;2x;0;500", "2025-06-01;C03;TRAIN;7;500,1500"},
                 {"2025-06-01;M07;2;20;0;5 0", "2025-06-01;C03;TRAIN;0;1500,500"}};
    int index = 0;
    for (const auto& c : cases) {
        SCOPED_TRACE(index++);
        // A new server per case, since its answers are fixed once it has started.
        FakeWebServer fake;
        Serve(fake, c.mission, c.challenge);
        PointAt(fake.Url("/"));
        missions->StartShowMessage(false);
        challenge->StartShowMessage(false);
        Settle();
        // Nothing was taken in earlier cases, so automatic acceptance is still on, and an empty
        // string here means the offer itself was turned down.
        EXPECT_TRUE(Modules::dataMissionsUse.empty()) << c.mission;
        // A refused offer must not wait in the New string either, or Apply could still take it on.
        EXPECT_TRUE(Modules::dataMissionsNew.empty()) << c.mission;
        EXPECT_TRUE(NoContent(*missions)) << c.mission;
        EXPECT_TRUE(Modules::dataChallengeUse.empty()) << c.challenge;
        EXPECT_TRUE(NoContent(*challenge)) << c.challenge;
        // Closed before the fake server goes at the end of the pass, so the next case does not
        // reuse a connection to a server that is gone.
        scene.Service<engine::Web>().CloseConnections();
    }
}

}  // namespace
