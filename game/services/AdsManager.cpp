/*
 * Initializes the network in Awake, then finds the InterAd on its own object and drives it.
 * ShowGameOver, also registered as an operation, shows what is loaded and then asks for more.
 */
#include "game/services/AdsManager.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/platform/Settings.h"
#include "game/services/AdNetwork.h"
#include "game/services/AdmobInterAd.h"

namespace game {

void AdsManager::Awake() {
    APP_ID = engine::Settings::GetString("ads.appId", "house-app");
    gameId = engine::Settings::GetString("ads.gameId", "");
    if (AdNetwork* network = AdNetwork::Current())
        network->Initialize(APP_ID);
    RegisterOperation("ShowGameOver", [this] { ShowGameOver(); });
}

void AdsManager::OnEnable() {
    // Lookup and first load happen on the first enable only; later enables change nothing.
    if (enabledOnce_)
        return;
    enabledOnce_ = true;
    interAd = gameObject().GetComponent<Admob::InterAd>();
    Load();
}

void AdsManager::Load() {
    if (interAd)
        interAd->Load();
}

void AdsManager::ShowGameOver() {
    engine::Log::Debug(TAG, "Show Interstitial !");
    if (interAd)
        interAd->Show();
    Load();
}

}  // namespace game
