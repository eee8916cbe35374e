/*
 * Runs four kinds of advert through whichever network is current: interstitial, banner, native
 * view and rewarded video. A request creates or reuses a unit, marks its state Loading and calls
 * Load; the unit's listener later moves the state to Loaded or Error and may show the advert at
 * once if the request asked for that. The rewarded video differs in that one unit, made in
 * OnEnable, serves all requests, with callBack holding the latest requester. Without a network no
 * unit exists, and the show and hide calls do nothing.
 */
#include "game/services/ADSController.h"

#include "engine/core/Log.h"
#include "engine/core/Ref.h"
#include "engine/platform/Settings.h"

namespace game {
namespace {

using engine::Log;

// Captures the pointer and not the characters, so the text must outlive the listener; string
// literals do.
std::function<void()> Line(const char* text) {
    return [text] { Log::Debug(text); };
}

AdListener Logged(const char* loaded, const char* failed, const char* opened, const char* closed,
                  const char* left) {
    AdListener l;
    l.loaded = Line(loaded);
    l.failedToLoad = Line(failed);
    l.opened = Line(opened);
    l.closed = Line(closed);
    l.leftApplication = Line(left);
    return l;
}

// Runs the log line, then the slot's own handling.
std::function<void()> Then(std::function<void()> first, std::function<void()> next) {
    // Owns both functions, so a listener slot can be wrapped and assigned back to itself without
    // calling itself. Both must be non-empty, since calling an empty std::function throws.
    return [first = std::move(first), next = std::move(next)] {
        first();
        next();
    };
}

// Gives null when no network is installed, which the callers test before touching the listener.
std::shared_ptr<AdUnit> Create(AdFormat format, const std::string& unit, AdPosition position) {
    AdNetwork* network = AdNetwork::Current();
    return network ? network->Create(format, unit, position) : nullptr;
}

}  // namespace

void ADSController::Awake() {
    // The latest controller to wake takes over the shared pointer.
    Instance = this;
    using engine::Settings;
    bannerAndroid = bannerIOS = Settings::GetString("ads.bannerUnit", "house-banner");
    interstitialAndroid = interstitialIOS =
        Settings::GetString("ads.interstitialUnit", "house-interstitial");
    nativeAndroid = nativeIOS = Settings::GetString("ads.nativeUnit", "house-native");
    rewardAndroid = rewardIOS = Settings::GetString("ads.rewardUnit", "house-reward");
    RegisterOperation("ShowInterstitial", [this] { ShowInterstitial(); });
    // The main page's reset asks for the next one without showing it.
    RegisterOperation("RequestInterstitial", [this] { RequestInterstitial(false); });
}

void ADSController::OnEnable() {
    // The flag is set only once a video unit exists, so re-enabling keeps that unit, while an
    // enable that found no network is tried again next time.
    if (videoCallbacksAttached_)
        return;
    rewardBasedVideo = Create(AdFormat::rewardedVideo, rewardAndroid, AdPosition::middle);
    AttachVideoCallbacks();
}

void ADSController::OnDestroy() {
    // Clears the pointer only if it is still this one, so a controller that took over later stays
    // reachable.
    if (Instance == this)
        Instance = nullptr;
    // Destroy ends the callbacks of each unit, so none reports to a controller that is going away.
    for (auto* unit : {&bannerView, &interstitial, &nativeExpressAdView, &rewardBasedVideo}) {
        if (*unit)
            (*unit)->Destroy();
    }
}

// Interstitial.

void ADSController::RequestInterstitial(bool autoShow) {
    if (interstitialState == AdsState::Loaded && autoShow) {
        ShowInterstitial();
        return;
    }
    // A load under way or an unused advert is kept; only the wish to show it changes. For example,
    // a request with false followed by one with true during loading shows the advert when it
    // arrives.
    if (interstitialState == AdsState::Loading || (interstitial && interstitial->IsLoaded())) {
        interstitialAutoShow = autoShow;
        return;
    }
    if (interstitial)
        interstitial->Destroy();
    interstitial = Create(AdFormat::interstitial, interstitialAndroid, AdPosition::middle);
    if (!interstitial)
        return;
    interstitial->listener = Logged("Interstitial: Đã load xong", "Interstitial: Load lỗi",
                                    "Interstitial: Đã show", "Interstitial: Đã đóng",
                                    "Interstitial: Rời khỏi ứng dụng");
    auto self = engine::Ref<ADSController>(this);
    // The Ref is tested when the callback runs, since the controller may have gone by then.
    interstitial->listener.loaded = Then(interstitial->listener.loaded, [self] {
        if (!self)
            return;
        self->interstitialState = AdsState::Loaded;
        if (self->interstitialAutoShow)
            self->ShowInterstitial();
    });
    interstitial->listener.failedToLoad = Then(interstitial->listener.failedToLoad, [self] {
        if (self)
            self->interstitialState = AdsState::Error;
    });
    // State and flag are set before Load, so a result reported from inside Load is not overwritten
    // by Loading.
    interstitialState = AdsState::Loading;
    interstitialAutoShow = autoShow;
    interstitial->Load();
}

void ADSController::ShowInterstitial() {
    if (!interstitial || !interstitial->IsLoaded())
        return;
    interstitial->Show();
    interstitialAutoShow = false;
    // Leaving Loaded stops the next request from taking the show-at-once branch; the used unit
    // stays held until a request replaces it or it is destroyed.
    interstitialState = AdsState::None;
}

void ADSController::DestroyInterstitial() {
    if (interstitial)
        interstitial->Destroy();
    interstitial.reset();
    interstitialState = AdsState::None;
}

// Rewarded video.

void ADSController::AttachVideoCallbacks() {
    if (!rewardBasedVideo)
        return;
    videoCallbacksAttached_ = true;
    AdListener& l = rewardBasedVideo->listener;
    l = Logged("Reward Based Video: Đã load xong", "Reward Based Video: Load lỗi",
               "Reward Based Video: Đã mở", "Reward Based Video: Đã đóng",
               "Reward Based Video: Rời khỏi ứng dụng");
    l.started = Line("Reward Based Video: Đã bắt đầu chạy");
    auto self = engine::Ref<ADSController>(this);
    // Reads callBack when the result arrives, so the answer goes to the requester stored at that
    // moment.
    auto answer = [self](bool completed) {
        if (self && self->callBack)
            self->callBack(completed);
    };
    l.loaded = Then(l.loaded, [self, answer] {
        if (!self)
            return;
        self->rewardState = AdsState::Loaded;
        // Here false means "not watched yet" and is not final: a video that loads and is then
        // watched to the end answers false first and true later. Receivers must accept both calls.
        answer(false);
        // The callback above may have destroyed the controller, so the Ref is tested again. The
        // flag is read after it too, so a new request made inside the callback counts.
        if (self && self->rewardVideoAutoShow)
            self->ShowRewardBasedVideo();
    });
    l.failedToLoad = Then(l.failedToLoad, [self, answer] {
        if (self)
            self->rewardState = AdsState::Error;
        answer(false);
    });
    // The amount is ignored; the requester only learns that the video was completed.
    l.rewarded = [answer](int) {
        Log::Debug("Reward Based Video: Đã xem hoàn thành = Xử lý trả thưởng");
        answer(true);
    };
}

void ADSController::RequestRewardBasedVideo(bool autoShow, std::function<void(bool)> onResult) {
    // Replaced before any early return, so a request made during a load takes over that load's
    // result from the previous requester.
    callBack = std::move(onResult);
    if (rewardState == AdsState::Loaded && autoShow) {
        ShowRewardBasedVideo();
        return;
    }
    rewardVideoAutoShow = autoShow;
    if (rewardState == AdsState::Loading || !rewardBasedVideo)
        return;
    rewardState = AdsState::Loading;
    rewardBasedVideo->Load();
}

void ADSController::ShowRewardBasedVideo() {
    if (!rewardBasedVideo || !rewardBasedVideo->IsLoaded())
        return;
    rewardBasedVideo->Show();
    // The same unit serves the next request, and None lets that request call Load on it again.
    rewardState = AdsState::None;
    rewardVideoAutoShow = false;
}

// Banner.

void ADSController::RequestBanner() {
    // The old unit is ended first, as replacing the pointer alone would not call Destroy.
    if (bannerView)
        bannerView->Destroy();
    bannerView = Create(AdFormat::banner, bannerAndroid, AdPosition::top);
    if (!bannerView)
        return;
    // This listener only logs, so a loaded banner is not shown by it; ShowBanner does that.
    bannerView->listener = Logged("Banner: Đã load xong", "Banner: Lỗi khi load",
                                  "Banner: Đã hiển thị", "Banner: Đã đóng",
                                  "Banner: Rời khỏi ứng dụng");
    bannerView->Load();
}

void ADSController::ShowBanner() {
    if (bannerView)
        bannerView->Show();
}

void ADSController::HideBanner() {
    if (bannerView)
        bannerView->Hide();
}

void ADSController::DestroyBanner() {
    if (bannerView)
        bannerView->Destroy();
    bannerView.reset();
}

// Native view: available, not used by the game.

void ADSController::RequestNativeExpressAdView(engine::Vector2) {
    if (nativeExpressAdView)
        nativeExpressAdView->Destroy();
    nativeExpressAdView = Create(AdFormat::nativeExpress, nativeAndroid, AdPosition::middle);
    if (!nativeExpressAdView)
        return;
    nativeExpressAdView->listener =
        Logged("Native express: Đã load xong", "Native express: Load lỗi",
               "Native express: Đã show", "Native express: Đã đóng",
               "Native express: Rời khỏi ứng dụng");
    auto self = engine::Ref<ADSController>(this);
    AdListener& l = nativeExpressAdView->listener;
    l.loaded = Then(l.loaded, [self] {
        if (self)
            self->nativeState = AdsState::Loaded;
    });
    l.failedToLoad = Then(l.failedToLoad, [self] {
        if (self)
            self->nativeState = AdsState::Error;
    });
    // Set before Load for the same reason as with the interstitial.
    nativeState = AdsState::Loading;
    nativeExpressAdView->Load();
}

void ADSController::ShowNativeExpress() {
    if (!nativeExpressAdView || !nativeExpressAdView->IsLoaded())
        return;
    nativeExpressAdView->Show();
    nativeState = AdsState::None;
}

void ADSController::HideNativeExpress() {
    if (nativeExpressAdView)
        nativeExpressAdView->Hide();
}

void ADSController::DestroyNativeExpress() {
    if (nativeExpressAdView)
        nativeExpressAdView->Destroy();
    // Dropping the pointer makes later show and hide calls do nothing until a new request.
    nativeExpressAdView.reset();
    nativeState = AdsState::None;
}

}  // namespace game
