#pragma once

#include "engine/core/Component.h"

namespace engine {

/// The directional light: shines along its transform's forward. The scene uses one (the first
/// enabled); ambient light comes from RenderSettings.
class Light : public Component {
public:
    Color color{1, 0.96f, 0.9f, 1};
    float intensity = 1;

    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace engine
