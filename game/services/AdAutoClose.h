#pragma once

#include "engine/core/Component.h"

namespace game {

/// The built-in player's hand on adverts: closes an interstitial after a glance and a video
/// once it has played to the end, through the same close as a press.
class AdAutoClose : public engine::Component {
public:
    /// Unscaled seconds an interstitial stays before the close.
    double glanceSeconds = 1.5;

    void Update() override;
};

}  // namespace game
