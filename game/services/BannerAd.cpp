/*
 * Requests a banner in Awake and shows it from the loaded callback. Callbacks are attached while
 * the component is enabled and removed when it is disabled, so a banner that loads in between is
 * not shown by them.
 */
#include "game/services/BannerAd.h"

#include "engine/core/Ref.h"
#include "engine/platform/Settings.h"

namespace game {

void BannerAd::Awake() {
    APP_ID = engine::Settings::GetString("ads.appId", "house-app");
    if (AdNetwork* network = AdNetwork::Current())
        network->Initialize(APP_ID);
    RequestBanner();
}

void BannerAd::OnEnable() {
    Listen(true);
}

void BannerAd::OnDisable() {
    Listen(false);
}

void BannerAd::OnDestroy() {
    if (bannerView)
        bannerView->Destroy();
}

void BannerAd::RequestBanner() {
    AdNetwork* network = AdNetwork::Current();
    if (!network)
        return;
    if (bannerView)
        bannerView->Destroy();
    bannerView = network->Create(AdFormat::banner,
                                 engine::Settings::GetString("ads.bannerUnit", "house-banner"),
                                 Edge());
    // A replacement made while enabled gets no new OnEnable, so its callbacks must be attached
    // here, before Load can report.
    if (isActiveAndEnabled())
        Listen(true);
    bannerView->Load();
}

void BannerAd::Display_Banner() {
    if (bannerView)
        bannerView->Show();
}

void BannerAd::Listen(bool on) {
    if (!bannerView)
        return;
    if (!on) {
        bannerView->listener = {};
        return;
    }
    auto self = engine::Ref<BannerAd>(this);
    bannerView->listener.loaded = [self] {
        if (self)
            self->Display_Banner();
    };
    // One replacement; its own results are not listened to.
    bannerView->listener.failedToLoad = [self] {
        if (!self || self->retried_)
            return;
        // Set before the new request, so a failure reported from inside its Load cannot start
        // another retry.
        self->retried_ = true;
        self->RequestBanner();
        self->bannerView->listener = {};
    };
}

}  // namespace game
