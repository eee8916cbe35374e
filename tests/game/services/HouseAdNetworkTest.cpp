/*
 * Drives the house advert network by hand, without a view or real time. Update takes the clock's
 * absolute reading, not the time passed, and loads and videos finish when that reading reaches
 * their end. A test creates a unit with counting callbacks, loads it, moves the clock, and may
 * then show and close it. Full-screen adverts also write to the global time scale, which is why
 * the fixture keeps a scene current.
 */
#include <gtest/gtest.h>

#include <memory>

#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/platform/Settings.h"
#include "game/services/HouseAdNetwork.h"

namespace {

using game::AdFormat;
using game::AdPosition;
using game::HouseAdNetwork;
using game::HouseAdSettings;

// What one advert reported.
struct Calls {
    int loaded = 0, failed = 0, opened = 0, closed = 0, started = 0, rewarded = 0;
};

// The callbacks hold a reference to `calls`, so it has to outlive the unit. The tests declare it
// before the unit, which is therefore destroyed first.
std::shared_ptr<game::AdUnit> Watched(HouseAdNetwork& network, AdFormat format, Calls& calls) {
    auto unit = network.Create(format, "unit", AdPosition::middle);
    unit->listener.loaded = [&calls] { ++calls.loaded; };
    unit->listener.failedToLoad = [&calls] { ++calls.failed; };
    unit->listener.opened = [&calls] { ++calls.opened; };
    unit->listener.closed = [&calls] { ++calls.closed; };
    unit->listener.started = [&calls] { ++calls.started; };
    unit->listener.rewarded = [&calls](int) { ++calls.rewarded; };
    return unit;
}

class HouseAdNetworkTest : public ::testing::Test {
protected:
    void SetUp() override { scene.MakeCurrent(); }
    void TearDown() override {
        // Time scale and settings are global, and tests here change both, so they are put back for
        // the next one.
        engine::Time::SetTimeScale(1);
        engine::Settings::Clear();
    }
    engine::Scene scene;  // the clocks the pause writes to
};

TEST_F(HouseAdNetworkTest, ALoadTakesItsTimeAndReportsOnce) {
    HouseAdNetwork network({.loadSeconds = 2});
    Calls calls;
    auto unit = Watched(network, AdFormat::interstitial, calls);
    unit->Load();
    network.Update(1.9);
    EXPECT_FALSE(unit->IsLoaded());
    // If this call restarted the load, it would finish at 3.9 s and the check at 2.0 s would fail.
    unit->Load();  // already loading: no second load
    network.Update(2.0);
    EXPECT_TRUE(unit->IsLoaded());
    network.Update(10);
    EXPECT_EQ(calls.loaded, 1);
    EXPECT_EQ(calls.failed, 0);
}

TEST_F(HouseAdNetworkTest, NoFillOrFailureReportsAFailedLoad) {
    // The load time stays at its default, which has to be no more than 5 s for the Update below to
    // settle the load.
    const HouseAdSettings cases[] = {{.fillRate = 0}, {.fail = true}};
    for (const HouseAdSettings& settings : cases) {
        HouseAdNetwork network(settings);
        Calls calls;
        auto unit = Watched(network, AdFormat::rewardedVideo, calls);
        unit->Load();
        network.Update(5);
        EXPECT_FALSE(unit->IsLoaded());
        EXPECT_EQ(calls.failed, 1);
        unit->Show();
        EXPECT_EQ(network.Showing(), nullptr) << "nothing loaded, nothing shown";
    }
}

TEST_F(HouseAdNetworkTest, APartFillRateFillsAboutThatShare) {
    // With no load time a request settles in the next Update, while its `calls` is still in scope.
    // 400 requests at 0.3 should fill about 120, and the limits leave 40 on either side for
    // chance.
    HouseAdNetwork network({.loadSeconds = 0, .fillRate = 0.3});
    int filled = 0;
    for (int i = 0; i < 400; ++i) {
        Calls calls;
        auto unit = Watched(network, AdFormat::interstitial, calls);
        unit->Load();
        network.Update(i);
        filled += calls.loaded;
    }
    EXPECT_GT(filled, 80);
    EXPECT_LT(filled, 160);
}

TEST_F(HouseAdNetworkTest, AFullScreenAdvertPausesTheGameUntilClosed) {
    HouseAdNetwork network({.loadSeconds = 1});
    Calls calls;
    auto unit = Watched(network, AdFormat::interstitial, calls);
    unit->Load();
    network.Update(1);
    // A scale other than 1 shows that closing restores the value found at Show and not a fixed 1.
    engine::Time::SetTimeScale(0.5f);
    unit->Show();
    EXPECT_EQ(network.Showing(), unit.get());
    EXPECT_EQ(engine::Time::timeScale(), 0);
    EXPECT_FALSE(unit->IsLoaded()) << "an advert shows once";
    network.CloseShown();
    EXPECT_EQ(network.Showing(), nullptr);
    EXPECT_EQ(engine::Time::timeScale(), 0.5f);
    EXPECT_EQ(calls.opened, 1);
    EXPECT_EQ(calls.closed, 1);
    EXPECT_EQ(calls.rewarded, 0);
}

TEST_F(HouseAdNetworkTest, AVideoRewardsOnlyWhenPlayedToItsEnd) {
    struct Case {
        double closeAt;
        int rewarded;
    };
    // The video opens at clock 1 and runs for 10 s, so it ends at 11: closing at 10.9 leaves 0.1 s
    // and earns nothing, closing at 11 pays. The case of 30 has Updates at 15.5 and 30, both past
    // the end, and must still pay only once.
    for (const Case c : {Case{3, 0}, Case{10.9, 0}, Case{11, 1}, Case{30, 1}}) {
        HouseAdNetwork network({.loadSeconds = 1, .videoSeconds = 10});
        Calls calls;
        auto unit = Watched(network, AdFormat::rewardedVideo, calls);
        unit->Load();
        network.Update(1);
        unit->Show();
        EXPECT_EQ(calls.started, 1);
        network.Update(1 + (c.closeAt - 1) / 2);
        network.Update(c.closeAt);
        if (c.rewarded == 0)
            EXPECT_GT(network.VideoRemaining(), 0) << c.closeAt;
        network.CloseShown();
        network.Update(c.closeAt + 20);  // nothing arrives after the close
        EXPECT_EQ(calls.rewarded, c.rewarded) << "closed at " << c.closeAt;
    }
}

TEST_F(HouseAdNetworkTest, BannersShowOnceLoadedUnlessHidden) {
    HouseAdNetwork network({.loadSeconds = 1});
    Calls calls;
    auto shown = Watched(network, AdFormat::banner, calls);
    auto hidden = Watched(network, AdFormat::banner, calls);
    shown->Load();
    hidden->Load();
    // Hiding during the load must still hold when the load is done, while the other banner appears
    // without a call to Show.
    hidden->Hide();
    network.Update(1);
    ASSERT_EQ(network.VisibleBanners().size(), 1u);
    EXPECT_EQ(network.VisibleBanners()[0], shown.get());
    hidden->Show();
    EXPECT_EQ(network.VisibleBanners().size(), 2u);
    EXPECT_EQ(engine::Time::timeScale(), 1) << "a banner does not pause the game";
}

TEST_F(HouseAdNetworkTest, SettingsOutOfRangeFallBack) {
    // Settings are judged one by one: the negative time and the text in place of a number give the
    // defaults, while the valid rate and flag beside them are kept.
    engine::Settings::Set("ads.loadSeconds", -3);
    engine::Settings::Set("ads.fillRate", 0.25);
    engine::Settings::Set("ads.videoSeconds", "long");
    engine::Settings::Set("ads.fail", true);
    const HouseAdSettings s = HouseAdSettings::FromSettings();
    EXPECT_EQ(s.loadSeconds, HouseAdSettings{}.loadSeconds);
    EXPECT_EQ(s.fillRate, 0.25);
    EXPECT_EQ(s.videoSeconds, HouseAdSettings{}.videoSeconds);
    EXPECT_TRUE(s.fail);
}

}  // namespace
