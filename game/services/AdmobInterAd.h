#pragma once

#include <memory>
#include <string>

#include "engine/core/Component.h"
#include "game/services/AdNetwork.h"

namespace game::Admob {

/// The interstitial the ads manager shows when the save-me dialog opens.
class InterAd : public engine::Component {
public:
    std::shared_ptr<AdUnit> interstitialAd;
    std::string APP_ID;

    void Awake() override;
    void OnDestroy() override;
    /// A new interstitial, loading; the next one is asked for whenever one closes.
    void RequestInter();
    /// Requests a new interstitial unless one is loaded.
    void Load();
    void Show();
};

}  // namespace game::Admob
