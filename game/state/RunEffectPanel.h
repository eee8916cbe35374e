#pragma once

#include "engine/core/Component.h"

namespace game {

/// The full-screen transition panel of the loading screen: opens (and goes away) when it
/// starts, closes on request. Its animator plays "TriOpen" and "TriClose".
class RunEffectPanel : public engine::Component {
public:
    bool startOpen = true;
    /// Seconds until the opened panel is removed.
    float timeRun = 1.1f;

    /// Plays the closing transition.
    void CallClose();

    void Start() override;
};

}  // namespace game
