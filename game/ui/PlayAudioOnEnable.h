#pragma once

#include "engine/core/Component.h"

namespace game {

/// Plays the banner sound each time its object is shown.
class PlayAudioOnEnable : public engine::Component {
public:
    void OnEnable() override;
};

}  // namespace game
