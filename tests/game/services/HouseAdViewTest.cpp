/*
 * Tests the view that puts the network's adverts on screen, stepping a small scene in frames of
 * 0.1 s. Each frame moves the network's clock on, even while an open advert holds the game's time
 * scale at 0, and switches the panels, ring and seconds to match. Tests get a ready unit from
 * Loaded, show it, let frames pass with Run, and then look at the panels, the time scale and the
 * rewards counted.
 */
#include <SDL2/SDL_scancode.h>
#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/platform/Input.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/services/AdAutoClose.h"
#include "game/services/HouseAdView.h"

namespace {

using game::AdFormat;
using game::HouseAdView;

// The house adverts' view on a scene whose frames move the network's clock.
class HouseAdViewTest : public ::testing::Test {
protected:
    void SetUp() override {
        scene.MakeCurrent();
        engine::GameObject* canvas = scene.CreateGameObject("CanvasAds");
        view = canvas->AddComponent<HouseAdView>();
        view->Configure({.loadSeconds = 0.5, .videoSeconds = 4});
        view->interstitialPanel = scene.CreateGameObject("Interstitial", canvas);
        view->videoPanel = scene.CreateGameObject("Video", canvas);
        // No other banner object is set, so Loaded has to ask for the top position.
        view->bannerTop = scene.CreateGameObject("Banner", canvas);
        view->videoRing = scene.CreateGameObject("Ring", canvas)->AddComponent<engine::Image>();
        view->videoSeconds = scene.CreateGameObject("Seconds", canvas)->AddComponent<engine::Text>();
    }
    // A test may end with a full-screen advert still open and the global time scale at 0.
    void TearDown() override { engine::Time::SetTimeScale(1); }
    std::shared_ptr<game::AdUnit> Loaded(AdFormat format) {
        auto unit = view->network().Create(format, "unit", game::AdPosition::top);
        unit->listener.rewarded = [this](int) { ++rewards; };
        unit->Load();
        // 0.6 s is just over the load time of 0.5 s, so the unit comes back ready to show.
        Run(0.6);
        return unit;
    }
    void Run(double seconds) {
        // Ten additions of 0.1 come to slightly less than 1, so without the slack Run(1) would
        // take an eleventh step.
        for (double t = 0; t < seconds - 1e-9; t += 0.1)
            scene.Step(0.1);
    }
    engine::Scene scene;
    HouseAdView* view = nullptr;
    int rewards = 0;
};

TEST_F(HouseAdViewTest, TheVideoCountsDownOnRealTimeWhileTheGameStandsStill) {
    auto video = Loaded(AdFormat::rewardedVideo);
    video->Show();
    Run(1);
    EXPECT_TRUE(view->videoPanel->activeSelf());
    EXPECT_FALSE(view->interstitialPanel->activeSelf());
    EXPECT_EQ(engine::Time::timeScale(), 0);
    EXPECT_EQ(view->videoSeconds->text(), "3");
    // 3 of 4 s left is 0.75 of the ring. One frame of 0.1 s is 0.025 of it, so the tolerance
    // allows for being a frame off.
    EXPECT_NEAR(view->videoRing->fillAmount(), 0.75f, 0.03f);
    view->ButtonCloseClick();  // the cross works from the start
    EXPECT_FALSE(view->videoPanel->activeSelf());
    EXPECT_EQ(engine::Time::timeScale(), 1);
    EXPECT_EQ(rewards, 0);
}

TEST_F(HouseAdViewTest, ABannerShowsUnlessAFullScreenAdvertCoversIt) {
    auto banner = Loaded(AdFormat::banner);
    Run(0.1);
    EXPECT_TRUE(view->bannerTop->activeSelf());
    auto inter = Loaded(AdFormat::interstitial);
    inter->Show();
    Run(0.1);
    EXPECT_TRUE(view->interstitialPanel->activeSelf());
    EXPECT_FALSE(view->bannerTop->activeSelf());
}

TEST_F(HouseAdViewTest, TheBuiltInPlayerClosesAfterAGlanceAndVideosAtTheirEnd) {
    view->gameObject().AddComponent<game::AdAutoClose>();
    auto inter = Loaded(AdFormat::interstitial);
    inter->Show();
    // The interstitial has to close between 1 and 2 s after it opens. The video of 4 s is checked
    // on either side of its end, at 3.5 and 4.5 s.
    Run(1.0);
    EXPECT_NE(view->network().Showing(), nullptr) << "still looking";
    Run(1.0);
    EXPECT_EQ(view->network().Showing(), nullptr);

    auto video = Loaded(AdFormat::rewardedVideo);
    video->Show();
    Run(3.5);
    EXPECT_NE(view->network().Showing(), nullptr);
    Run(1.0);
    EXPECT_EQ(view->network().Showing(), nullptr);
    EXPECT_EQ(rewards, 1) << "watched to the end";
    EXPECT_EQ(engine::Time::timeScale(), 1);
}

// Counts back presses that reach a component running after the advert view.
struct BackWatcher : engine::Component {
    int seen = 0;
    void Update() override { seen += engine::Input::backPressed() ? 1 : 0; }
};

TEST_F(HouseAdViewTest, BackClosesTheAdvertAndNothingUnderIt) {
    // The watcher is created after the view, and the test relies on its Update coming later in the
    // frame: the view has to use up the press before the watcher looks.
    auto* watcher = scene.CreateGameObject("Dialog")->AddComponent<BackWatcher>();
    auto video = Loaded(AdFormat::rewardedVideo);
    video->Show();
    Run(1);
    // Key down and key up each get an input frame and a step. The press may count in just one of
    // the two steps, or the watcher would see 2 for a single press.
    auto press = [this] {
        engine::Input::BeginFrame();
        engine::Input::InjectKey(SDL_SCANCODE_ESCAPE, true);
        scene.Step(0.1);
        engine::Input::BeginFrame();
        engine::Input::InjectKey(SDL_SCANCODE_ESCAPE, false);
        scene.Step(0.1);
    };
    press();
    EXPECT_EQ(view->network().Showing(), nullptr);
    EXPECT_EQ(engine::Time::timeScale(), 1);
    EXPECT_EQ(rewards, 0) << "a video left early earns nothing";
    EXPECT_EQ(watcher->seen, 0) << "the dialog under the advert kept its back press";
    press();
    EXPECT_EQ(watcher->seen, 1) << "with no advert, back goes through";
}

}  // namespace
