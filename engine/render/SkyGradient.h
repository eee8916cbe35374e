#pragma once

#include "engine/core/MathTypes.h"

namespace engine {

class Material;

/// The colours of a "Sky" material drawn without a picture: "_Color" at the top,
/// "_HorizonColor" at the horizon and "_GroundColor" (the horizon's when unset) below it.
struct SkyGradient {
    Color top, horizon, ground;

    static SkyGradient Of(const Material& sky);
    /// How far below the horizon (sine of the elevation) the gradient still changes; every
    /// direction lower down shows the ground colour alone.
    float lowestChange() const { return ground == horizon ? 0.0f : -kGroundBlend; }

    /// The ground colour is reached this far below the horizon (the sky shader's blend).
    static constexpr float kGroundBlend = 0.25f;
};

}  // namespace engine
