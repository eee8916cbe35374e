/*
 * Logs a line on load and leaves Show empty, requesting no adverts.
 */
#include "game/services/AltAdsInterAd.h"

#include "engine/core/Log.h"

namespace game::AltAds {

void InterAd::LoadInterstitial() {
    engine::Log::Debug("Load interstitial");
}

void InterAd::Show() {}

}  // namespace game::AltAds
