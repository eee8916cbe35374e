/*
 * Keeps one interstitial in stock: Awake requests it, Show uses it if loaded, and its closing
 * requests the next. The Ref in the closing callback is tested in case the component has gone.
 */
#include "game/services/AdmobInterAd.h"

#include "engine/core/Ref.h"
#include "engine/platform/Settings.h"

namespace game::Admob {

void InterAd::Awake() {
    APP_ID = engine::Settings::GetString("ads.appId", "house-app");
    RequestInter();
}

void InterAd::OnDestroy() {
    if (interstitialAd)
        interstitialAd->Destroy();
}

void InterAd::RequestInter() {
    AdNetwork* network = AdNetwork::Current();
    if (!network)
        return;
    if (interstitialAd)
        interstitialAd->Destroy();
    interstitialAd = network->Create(
        AdFormat::interstitial,
        engine::Settings::GetString("ads.interstitialUnit", "house-interstitial"),
        AdPosition::middle);
    interstitialAd->listener.closed = [self = engine::Ref<InterAd>(this)] {
        if (self)
            self->RequestInter();
    };
    interstitialAd->Load();
}

void InterAd::Load() {
    // Only a finished load counts here, so a unit that is still loading gets destroyed and
    // replaced.
    if (interstitialAd && interstitialAd->IsLoaded())
        return;
    RequestInter();
}

void InterAd::Show() {
    if (interstitialAd && interstitialAd->IsLoaded())
        interstitialAd->Show();
}

}  // namespace game::Admob
