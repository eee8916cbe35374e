#pragma once

#include "engine/core/Component.h"

namespace game {

/// The advertising controller on the object "AdsManager".
class ADSController : public engine::Component {
public:
    /// Shows a full-screen advert when one is loaded.
    void ShowInterstitial();
};

}  // namespace game
