/*
 * Exercises the advert components against an in-process network whose clock moves only when a test
 * calls At, so loading, playing and closing happen at exact moments. A test installs the network
 * first and then creates the manager object, whose components request and show adverts through it.
 * Results are read from the network, from the controller's state fields, or from the answers
 * collected by the video callback. Scene frames and network time are separate, so tests that
 * depend on both advance both.
 */
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/platform/Settings.h"
#include "game/Game.h"
#include "game/online/ResultLinks.h"
#include "game/services/ADSController.h"
#include "game/services/AdmobBannerAd.h"
#include "game/services/AdmobInterAd.h"
#include "game/services/AdsManager.h"
#include "game/services/HouseAdNetwork.h"
#include "game/services/RewardVid.h"
#include "game/state/Modules.h"
#include "game/ui/MessageSaveMe.h"

namespace {

using game::ADSController;
using game::AdsState;
using game::HouseAdNetwork;
using game::HouseAdSettings;
using game::Modules;

// The "AdsManager" object on the house network, whose clock the test moves.
class AdsTest : public ::testing::Test {
protected:
    void SetUp() override { scene.MakeCurrent(); }
    void TearDown() override {
        // The current network is a plain pointer to an object that the fixture or the test owns,
        // so it is cleared before the next test starts.
        game::AdNetwork::SetCurrent(nullptr);
        // Time scale, hooks, pacing values and settings are global and would otherwise affect
        // later tests.
        engine::Time::SetTimeScale(1);
        Modules::hooks = {};
        Modules::runTimeShowInterstitial = 0;
        Modules::timeShowInterstitial = 2;
        engine::Settings::Clear();
    }

    void Install(HouseAdSettings settings) {
        // Assigning a new network destroys the previous one, so the current pointer is replaced
        // straight afterwards.
        network = std::make_unique<HouseAdNetwork>(settings);
        game::AdNetwork::SetCurrent(network.get());
    }
    engine::GameObject* Manager() {
        engine::GameObject* ads = scene.CreateGameObject("AdsManager");
        ads->AddComponent<game::Admob::InterAd>();
        ads->AddComponent<game::AdsManager>();
        // Remembered so that tests can call the controller directly; after a second Manager call
        // it refers to the newer one.
        controller = ads->AddComponent<ADSController>();
        return ads;
    }
    // Takes an absolute time in seconds, not an amount to add.
    void At(double t) { network->Update(t); }

    engine::Scene scene;
    std::unique_ptr<HouseAdNetwork> network;
    ADSController* controller = nullptr;
};

TEST_F(AdsTest, InterstitialsFollowThePacingAtTheEndOfRuns) {
    struct Case {
        int every;
        std::vector<bool> shown;  // after each end of a run
    };
    // The pacing value is the number of finished runs per advert: with 1 each run shows one, with
    // 2 only the second and the fourth do.
    const Case cases[] = {{1, {true, true, true, true}}, {2, {false, true, false, true}}};
    for (const Case& c : cases) {
        Install({.loadSeconds = 1});
        Manager();
        game::InstallModulesHooks();
        Modules::timeShowInterstitial = c.every;
        Modules::runTimeShowInterstitial = 0;
        double t = 0;
        for (std::size_t run = 0; run < c.shown.size(); ++run) {
            controller->RequestInterstitial(false);  // the main page's reset
            // Two seconds exceed the one-second load, so an advert is ready each time and only the
            // pacing decides whether it shows.
            At(t += 2);
            Modules::CheckShowAds();
            EXPECT_EQ(network->Showing() != nullptr, c.shown[run])
                << "every " << c.every << ", run " << run;
            // Closes the advert so that the next round's check cannot see this one. On rounds
            // without an advert there is nothing to close, and the call is still made.
            network->CloseShown();
        }
        // Removes this round's manager, and with it the components tied to the old network, before
        // the next round installs a new one.
        scene.Destroy(&controller->gameObject());
        scene.Step(0.02);
    }
}

TEST_F(AdsTest, AnInterstitialRequestedWithAutoShowShowsOnceLoaded) {
    Install({.loadSeconds = 1});
    Manager();
    controller->RequestInterstitial(true);
    EXPECT_EQ(controller->interstitialState, AdsState::Loading);
    At(1);
    EXPECT_NE(network->Showing(), nullptr);
    // Showing uses the advert up, so the state goes back to None and not to Loaded.
    EXPECT_EQ(controller->interstitialState, AdsState::None);
}

TEST_F(AdsTest, AFailedInterstitialLoadsAgainOnTheNextRequest) {
    Install({.loadSeconds = 1, .fail = true});
    Manager();
    controller->RequestInterstitial(false);
    At(1);
    EXPECT_EQ(controller->interstitialState, AdsState::Error);
    // The error state does not block loading: a plain new request is enough to try again.
    controller->RequestInterstitial(false);
    EXPECT_EQ(controller->interstitialState, AdsState::Loading);
}

// The double-coins video: every answer the callback gets.
class VideoTest : public AdsTest {
protected:
    void Request(bool autoShow) {
        // Keeps each answer in order, so a test can check both their values and that none comes
        // twice.
        controller->RequestRewardBasedVideo(autoShow,
                                            [this](bool done) { answers.push_back(done); });
    }
    std::vector<bool> answers;
};

TEST_F(VideoTest, ASecondRequestWhileLoadingStartsNoSecondLoad) {
    Install({.loadSeconds = 2});
    Manager();
    Request(false);
    At(1);
    // The first load ends at 2. A second one started here at 1 would end at 3, which is why the
    // test looks again at 3.5 and still expects a single answer.
    Request(false);
    At(2);
    EXPECT_EQ(controller->rewardState, AdsState::Loaded);
    At(3.5);  // a second load would answer here
    EXPECT_EQ(answers, std::vector<bool>{false});
}

TEST_F(VideoTest, AVideoClosedEarlyAnswersFalseOnceAndNeverTrue) {
    Install({.loadSeconds = 1, .videoSeconds = 10});
    Manager();
    Request(true);
    At(1);  // loaded, shown at once
    ASSERT_NE(network->Showing(), nullptr);
    // The ten-second video began at 1 and would end at 11, so closing it at 6 is early. Moving on
    // to 40 shows that no late reward follows.
    At(6);
    network->CloseShown();
    At(40);
    EXPECT_EQ(answers, std::vector<bool>{false});
    // Game time must run at normal speed again once the video is closed.
    EXPECT_EQ(engine::Time::timeScale(), 1);
}

TEST_F(VideoTest, ACompletedVideoAnswersTrueOnce) {
    Install({.loadSeconds = 1, .videoSeconds = 10});
    Manager();
    Request(false);
    At(1);
    controller->ShowRewardBasedVideo();
    EXPECT_EQ(controller->rewardState, AdsState::None);
    // Shown at 1, the video is complete at 1 + 10 = 11. The further update at 12 and the closing
    // must not add a second true. The leading false comes from the request itself, before any
    // reward.
    At(11);
    At(12);
    network->CloseShown();
    EXPECT_EQ(answers, (std::vector<bool>{false, true}));
}

TEST_F(VideoTest, NoFillAnswersFalseAndShowsNothing) {
    Install({.loadSeconds = 1, .fillRate = 0});
    Manager();
    Request(true);
    At(1);
    // The load ended without an advert, so asking to show one must change nothing and give no
    // further answer.
    controller->ShowRewardBasedVideo();
    EXPECT_EQ(controller->rewardState, AdsState::Error);
    EXPECT_EQ(network->Showing(), nullptr);
    EXPECT_EQ(answers, std::vector<bool>{false});
}

TEST_F(VideoTest, TheResultPagesVideoIsTheControllersAndShowsOnceLoaded) {
    Install({.loadSeconds = 1, .videoSeconds = 10});
    game::InstallModulesHooks();
    // The same function object is called before and after the manager exists, so it has to look
    // for the controller on each call and not when it is installed.
    auto& request = game::ResultLinks::Get().requestRewardedVideo;
    ASSERT_TRUE(request);
    request([this](bool done) { answers.push_back(done); });
    EXPECT_EQ(answers, std::vector<bool>{false}) << "no controller: no video";
    // Drops the answer given without a controller, so the final check covers only the second
    // request.
    answers.clear();
    Manager();
    request([this](bool done) { answers.push_back(done); });
    At(1);
    ASSERT_NE(network->Showing(), nullptr);
    At(11);
    network->CloseShown();
    EXPECT_EQ(answers, (std::vector<bool>{false, true}));
    // The fixture's TearDown does not clear these links, so the test removes the installed
    // function itself.
    game::ResultLinks::Get() = {};
}

TEST_F(AdsTest, TheSaveMeInterstitialShowsWhenLoadedAndTheNextOneLoads) {
    Install({.loadSeconds = 1});
    engine::GameObject* ads = Manager();
    // No test code asks for this advert: the component on the manager object requests its first
    // one by itself, and it is ready after one second.
    At(1);
    // The message is delivered by method name, and a true result means that a component on the
    // object took it.
    EXPECT_TRUE(ads->SendMessage("ShowGameOver"));
    ASSERT_NE(network->Showing(), nullptr);
    network->CloseShown();  // a closed one asks for the next
    // The replacement was requested when the first advert closed at 1, so with a one-second load
    // it is ready at 2.
    At(2);
    auto* inter = ads->GetComponent<game::Admob::InterAd>();
    EXPECT_TRUE(inter->interstitialAd->IsLoaded());
}

// The first run ends in the welcome gift; an advert over its save-me offer would hold the game
// still until someone closed it.
TEST_F(AdsTest, TheSaveMeDialogBringsAnInterstitialOnlyAfterTheFirstRunsBonus) {
    Install({.loadSeconds = 1});
    Manager();
    At(1);
    engine::GameObject* box = scene.CreateGameObject("MessageSaveMe");
    auto* saveMe = box->AddComponent<game::MessageSaveMe>();
    // 0 stands for a player whose first-run bonus is still to come, and 1 for one who has had it.
    Modules::bonusFirst = 0;
    saveMe->StartShowMessage();
    EXPECT_EQ(network->Showing(), nullptr) << "the first run's offer stands uncovered";
    Modules::bonusFirst = 1;
    saveMe->StartShowMessage();
    EXPECT_NE(network->Showing(), nullptr) << "the loaded one waited for a later run";
    // TearDown leaves this value alone, so it is put back here.
    Modules::bonusFirst = 0;
}

TEST_F(AdsTest, TheMenuBannerFollowsTheMenu) {
    Install({.loadSeconds = 1});
    engine::GameObject* menu = scene.CreateGameObject("ContainUIMenu");
    engine::GameObject* ads = scene.CreateGameObject("AdsManager");
    ads->AddComponent<game::Admob::BannerAd>()->containGameMain = menu;
    auto visible = [this] { return network->VisibleBanners().size(); };
    At(1);
    // The network update finishes the load, and the scene step lets the component match the banner
    // to the menu's state. Both are needed before the count is read.
    scene.Step(0.02);
    EXPECT_EQ(visible(), 1u);
    menu->SetActive(false);
    scene.Step(0.02);
    EXPECT_EQ(visible(), 0u);
    // Only network time passes here, to show that a banner hidden with the menu does not return by
    // itself.
    At(5);
    scene.Step(0.02);
    EXPECT_EQ(visible(), 0u) << "stays hidden off the menu";
    menu->SetActive(true);
    scene.Step(0.02);
    EXPECT_EQ(visible(), 1u);
}

// Counts the banners a network is asked for.
class CountingNetwork final : public game::AdNetwork {
public:
    // Keeps only a reference, so the wrapped network must outlive this object.
    explicit CountingNetwork(HouseAdNetwork& inner) : inner_(inner) {}
    void Initialize(std::string_view appId) override { inner_.Initialize(appId); }
    std::shared_ptr<game::AdUnit> Create(game::AdFormat format, std::string unit,
                                         game::AdPosition position) override {
        // Counts requests, whether or not the advert later loads, which makes failed attempts
        // visible to the test.
        ++created;
        return inner_.Create(format, std::move(unit), position);
    }
    int created = 0;

private:
    HouseAdNetwork& inner_;
};

TEST_F(AdsTest, AFailedBannerIsRequestedAgainOnce) {
    HouseAdNetwork house({.loadSeconds = 1, .fail = true});
    CountingNetwork counting(house);
    game::AdNetwork::SetCurrent(&counting);
    engine::GameObject* ads = scene.CreateGameObject("AdsManager");
    ads->AddComponent<game::Admob::BannerAd>();
    // Each load fails after one second, so six updates leave time for further attempts. A count of
    // 2 therefore means the first request and a single repeat.
    for (double t = 1; t <= 6; ++t)
        house.Update(t);
    EXPECT_EQ(counting.created, 2);
    EXPECT_TRUE(house.VisibleBanners().empty());
}

}  // namespace
