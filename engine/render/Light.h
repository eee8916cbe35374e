#pragma once

#include "engine/core/Component.h"

namespace engine {

/// The directional light: shines along its transform's forward. The scene uses one (the first
/// enabled); ambient light comes from RenderSettings.
class Light : public Component {
public:
    Color color{1, 0.96f, 0.9f, 1};
    float intensity = 1;
    /// Bit per layer it lights; objects on the other layers get the ambient light only.
    int cullingMask = ~0;

    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace engine
