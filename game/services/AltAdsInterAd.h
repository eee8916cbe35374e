#pragma once

#include <string>

#include "engine/core/Component.h"

namespace game::AltAds {

/// Stand-in for a second advertising network: loads nothing, shows nothing.
class InterAd : public engine::Component {
public:
    std::string gameId;
    std::string BANNER_PLACEMENET_ID = "Banner";
    std::string INTERT_PLACEMENET_ID = "InterstitialVideo";

    void LoadInterstitial();
    void Show();
};

}  // namespace game::AltAds
