#pragma once

#include <functional>
#include <memory>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/MathTypes.h"
#include "game/services/AdNetwork.h"
#include "game/state/GameTypes.h"

namespace game {

/// The advertising controller on the object "AdsManager": the interstitial, the banner, the
/// native view and the rewarded video that the result page's double coins use.
class ADSController : public engine::Component {
public:
    static inline ADSController* Instance = nullptr;

    std::shared_ptr<AdUnit> bannerView, interstitial, nativeExpressAdView, rewardBasedVideo;
    /// Unit identifiers, from the settings (the Android ones are used).
    std::string bannerAndroid, bannerIOS, interstitialAndroid, interstitialIOS, nativeAndroid,
        nativeIOS, rewardAndroid, rewardIOS;
    bool interstitialAutoShow = false;
    bool rewardVideoAutoShow = false;
    AdsState interstitialState = AdsState::None;
    AdsState nativeState = AdsState::None;
    AdsState rewardState = AdsState::None;
    std::function<void(bool)> callBack;

    void Awake() override;
    void OnEnable() override;
    void OnDestroy() override;

    void RequestInterstitial(bool autoShow);
    /// Shows a full-screen advert when one is loaded.
    void ShowInterstitial();
    void DestroyInterstitial();

    /// Loads a rewarded video for `onResult`: false when it loads or fails, true only when it
    /// was watched to the end.
    void RequestRewardBasedVideo(bool autoShow, std::function<void(bool)> onResult);
    void ShowRewardBasedVideo();

    void RequestBanner();
    void ShowBanner();
    void HideBanner();
    void DestroyBanner();

    void RequestNativeExpressAdView(engine::Vector2 size);
    void ShowNativeExpress();
    void HideNativeExpress();
    void DestroyNativeExpress();

private:
    void AttachVideoCallbacks();
    bool videoCallbacksAttached_ = false;
};

}  // namespace game
