#pragma once

#include "engine/core/Component.h"

namespace game {

/// Turns the speed streaks to suit the screen's shape: -135 degrees on portrait screens, -110 on
/// landscape ones (with the default numChange).
class RotateParticleSpeed : public engine::Component {
public:
    float numChange = 15;

    /// The y angle for a screen of that size.
    float AngleFor(int width, int height) const;
    void Update() override;
};

}  // namespace game
