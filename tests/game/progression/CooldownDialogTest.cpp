/*
 * Tests the timed dialog that hands out a free key for a watched video, and the reward draw behind
 * it. Two clocks matter: the calendar time in `now`, which the tests move by hand and which
 * decides how much of the wait has passed, and the scene's time, which drives the dialog's tick,
 * the video and the delayed reward check. A tap on the armed button stores a new start time, shows
 * the video and grants the key only if the video ran to its end. The settings, rewards and current
 * network are static, so they are set up and put back around each test.
 */
#include <gtest/gtest.h>

#include <memory>
#include <set>

#include "content/ui/UiKit.h"
#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/platform/CalendarTime.h"
#include "engine/platform/Device.h"
#include "engine/platform/Prefs.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/progression/CooldownKey.h"
#include "game/progression/CooldownSkis.h"
#include "game/services/HouseAdNetwork.h"
#include "game/services/RewardVid.h"
#include "game/state/Modules.h"
#include "game/ui/languages/AllLanguages.h"
#include "support/TempDir.h"

namespace {

using engine::CalendarTime;
using engine::DateTime;
using game::AllLanguages;
using game::Modules;

constexpr DateTime kStart{2030, 6, 5, 10, 0, 0};

// The free-key dialog over a store, a clock the test sets and the house network.
class CooldownTest : public ::testing::Test {
protected:
    // The order matters: the store and the clock must be in place before SaveNewDateTime, which
    // writes the start of the wait. The clock function reads `now` at each call, so a later change
    // to `now` takes effect at once.
    void SetUp() override {
        engine::Device::SetDataFolder(dir.path());
        prefs = std::make_unique<engine::Prefs>(dir / "prefs.db");
        engine::Prefs::SetMain(prefs.get());
        engine::Device::SetClock([this] { return CalendarTime::FromSeconds(now); });
        scene.MakeCurrent();
        Modules::indexLanguage = 0;
        Modules::totalKey = 5;
        Modules::totalSkis = 3;
        // A video takes 1 second to load and 10 to play; the waits of 1.2 and 10.5 seconds in the
        // tests are chosen to pass these.
        network = std::make_unique<game::HouseAdNetwork>(
            game::HouseAdSettings{.loadSeconds = 1, .videoSeconds = 10});
        game::AdNetwork::SetCurrent(network.get());
        scene.CreateGameObject("AdsManager")->AddComponent<game::RewardVid>();
        game::RewardVid::skis = false;

        engine::GameObject* canvas = scene.CreateGameObject("Canvas");
        canvas->AddComponent<engine::RectTransform>();
        box = content::ui::Dialog(canvas, "CooldownKey", {400, 400});
        dialog = box->AddComponent<game::CooldownKey>();
        dialog->messageBox = box;
        dialog->runProgress = scene.CreateGameObject("Bar", box)->AddComponent<engine::Image>();
        dialog->textStatus = scene.CreateGameObject("Status", box)->AddComponent<engine::Text>();
        dialog->textNumMenu = scene.CreateGameObject("Counter")->AddComponent<engine::Text>();
        SetNow(kStart);
        Modules::SaveNewDateTime("GetKey");
    }
    // The clock function and the two current pointers refer to members of this fixture, so they
    // are cleared before those members are destroyed.
    void TearDown() override {
        game::AdNetwork::SetCurrent(nullptr);
        engine::Time::SetTimeScale(1);
        engine::Device::SetClock({});
        engine::Prefs::SetMain(nullptr);
        Modules::itemBonusViewAds = "Skis";
    }

    void SetNow(const DateTime& t) { now = CalendarTime::ToSeconds(t); }
    // The offset counts from kStart, not from the stored start, which differs once a tap has
    // restarted the wait. A negative offset puts the clock before the start.
    void Open(long long secondsAfterStart) {
        now = CalendarTime::ToSeconds(kStart) + secondsAfterStart;
        box->SetActive(true);
        box->GetComponent<engine::Animator>()->SetTrigger("TriOpen");
        dialog->ShowMessageBox();
    }
    // Frames of 0.1 s, the house network's clock moving with the scene's unscaled time.
    void Run(double seconds) {
        // This does not move `now`. Adding 0.1 ten times gives slightly less than 1 in floating
        // point, so Run(1.0) makes eleven frames, while Run(0.1) makes one.
        for (double t = 0; t < seconds; t += 0.1) {
            scene.Step(0.1);
            network->Update(engine::Time::unscaledTime());
        }
    }
    const std::string& Status() const { return dialog->textStatus->text(); }
    // Read through Modules rather than from the dialog, so it shows the start that was really
    // stored.
    long long StoredStart() const {
        return CalendarTime::ToSeconds(Modules::LoadOldDateTime("GetKey"));
    }

    TempDir dir;
    std::unique_ptr<engine::Prefs> prefs;
    engine::Scene scene;
    long long now = 0;
    std::unique_ptr<game::HouseAdNetwork> network;
    engine::GameObject* box = nullptr;
    game::CooldownKey* dialog = nullptr;
};

TEST_F(CooldownTest, TheBarFillsOverTheWaitAndArmsTheButtonAtItsEnd) {
    struct Case {
        long long elapsed;
        float fill;
        bool armed;
    };
    // The wait is 15 seconds: 14 gives a bar of 14/15 and no arming, 15 fills it exactly, and 600
    // stays at 1 instead of growing to 40.
    for (const Case c : {Case{0, 0, false}, Case{14, 14 / 15.0f, false}, Case{15, 1, true},
                         Case{600, 1, true}}) {
        Open(c.elapsed);
        Run(0.1);
        EXPECT_FLOAT_EQ(dialog->runProgress->fillAmount(), c.fill) << c.elapsed;
        EXPECT_EQ(dialog->allowClick, c.armed) << c.elapsed;
        EXPECT_EQ(Status(), AllLanguages::Text(c.armed ? AllLanguages::menuClickView
                                                       : AllLanguages::menuPleaseWait,
                                               0));
        dialog->ButtonCloseClick();
    }
}

TEST_F(CooldownTest, TheTickRunsOnceASecondWhileOpen) {
    Open(10);
    Run(0.1);
    EXPECT_FALSE(dialog->allowClick);
    now += 5;  // the wait is over between two ticks
    // The calendar now stands at 15 seconds, but the dialog notices only at its next tick, so the
    // scene has to run for about a second more.
    Run(1.0);
    EXPECT_TRUE(dialog->allowClick);
    dialog->ButtonCloseClick();
    EXPECT_FALSE(dialog->IsInvoking("UpdateTime"));
}

TEST_F(CooldownTest, AClockSetBackEmptiesTheCounterRestartsTheWaitAndCloses) {
    Modules::totalKey = 7;
    // One second before the stored start, so the elapsed time is negative, which the dialog treats
    // as a clock that was set back.
    Open(-1);
    Run(1.0);
    EXPECT_EQ(Modules::totalKey, 0);
    EXPECT_EQ(prefs->GetString("SaveKey"), "0") << "the emptied counter is saved";
    EXPECT_EQ(dialog->textNumMenu->text(), "0");
    EXPECT_EQ(StoredStart(), now) << "the wait restarts now";
    EXPECT_FALSE(dialog->IsInvoking("UpdateTime"));
    EXPECT_FALSE(box->activeSelf()) << "closed by its close clip";
}

TEST_F(CooldownTest, AWatchedVideoGivesOneKeyAfterItCloses) {
    Run(1.2);  // the video has loaded
    Open(20);
    Run(0.1);
    dialog->ButtonViewAdsClick();
    EXPECT_EQ(StoredStart(), now) << "the wait restarts at the tap";
    ASSERT_NE(network->Showing(), nullptr);
    EXPECT_EQ(Modules::itemBonusViewAds, "Key");
    Run(10.5);
    network->CloseShown();
    // Closing the video does not pay by itself. The count stays at 5 here and becomes 6 only after
    // the delayed check.
    EXPECT_EQ(Modules::totalKey, 5) << "the check runs a game second after the video";
    Run(1.1);
    EXPECT_EQ(Modules::totalKey, 6);
    // The tap made `now` the new start and `now` has not moved since, so the next tick finds 0
    // seconds elapsed.
    Run(0.2);
    EXPECT_FALSE(dialog->allowClick) << "disarmed by the next tick";
}

TEST_F(CooldownTest, NoRewardForAnUnarmedTapAnEarlyCloseOrNoVideo) {
    Run(1.2);
    // Not armed: only the click.
    Open(3);
    Run(0.1);
    dialog->ButtonViewAdsClick();
    EXPECT_EQ(network->Showing(), nullptr);
    EXPECT_EQ(StoredStart(), CalendarTime::ToSeconds(kStart));
    dialog->ButtonCloseClick();
    // A video closed before its end.
    Open(40);
    Run(0.1);
    dialog->ButtonViewAdsClick();
    // Only 4 of the video's 10 seconds are played before it is closed. The 2 seconds after that
    // outlast the one-second delay of the check, so a wrongly granted key would show.
    Run(4);
    network->CloseShown();
    Run(2);
    EXPECT_EQ(Modules::totalKey, 5);
}

TEST_F(CooldownTest, NothingLoadedGrantsNothingAlsoAfterAnEarlierCompletedVideo) {
    Run(1.2);
    Open(20);
    Run(0.1);
    dialog->ButtonViewAdsClick();
    Run(10.5);
    network->CloseShown();
    Run(1.1);
    ASSERT_EQ(Modules::totalKey, 6);
    // The completed video leaves this static flag true. The rest of the test makes sure that a
    // later tap without a video is not paid because of it.
    ASSERT_TRUE(game::RewardVid::skis);
    // The next video is still loading when the wait is over again.
    network = std::make_unique<game::HouseAdNetwork>(game::HouseAdSettings{.fillRate = 0});
    game::AdNetwork::SetCurrent(network.get());
    dialog->rewardVid->rewardBasedVideo->Destroy();
    now += 30;
    Run(1.1);
    ASSERT_TRUE(dialog->allowClick);
    dialog->ButtonViewAdsClick();
    EXPECT_EQ(StoredStart(), now) << "the wait restarted before the video";
    Run(2);
    EXPECT_EQ(Modules::totalKey, 6);
}

TEST(RewardKeysSkisTest, SeededRewardsStayInTheirRanges) {
    TempDir dir;
    engine::Prefs prefs(dir / "prefs.db");
    engine::Prefs::SetMain(&prefs);
    std::set<int> keys, boards;
    engine::Random::InitState(7);
    // Totals are reset to 10 in each round, so the difference is the size of one grant. The seed
    // makes the 200 draws repeatable, and the sets then hold the sizes that occurred: 1 for keys,
    // 1 or 2 for boards.
    for (int i = 0; i < 200; ++i) {
        Modules::itemBonusViewAds = "Key";
        Modules::totalKey = 10;
        Modules::RewardKeysSkis();
        keys.insert(Modules::totalKey - 10);
        Modules::itemBonusViewAds = "Skis";
        Modules::totalSkis = 10;
        Modules::RewardKeysSkis();
        boards.insert(Modules::totalSkis - 10);
    }
    EXPECT_EQ(keys, std::set<int>{1});
    EXPECT_EQ(boards, (std::set<int>{1, 2}));

    // Twenty grants of at least one board would lift 9998 to 10018 or more, so ending exactly on
    // the maximum shows that the count is capped.
    Modules::totalSkis = 9998;
    for (int i = 0; i < 20; ++i)
        Modules::RewardKeysSkis();
    EXPECT_EQ(Modules::totalSkis, Modules::maxHoverboard);
    // A bonus name that is neither "Key" nor "Skis" must leave the key count alone.
    Modules::itemBonusViewAds = "DoubleCoins";
    Modules::totalKey = 3;
    Modules::RewardKeysSkis();
    EXPECT_EQ(Modules::totalKey, 3);
    // The store is a local here, so the global pointer to it is cleared before it goes out of
    // scope.
    engine::Prefs::SetMain(nullptr);
    Modules::itemBonusViewAds = "Skis";
}

}  // namespace
