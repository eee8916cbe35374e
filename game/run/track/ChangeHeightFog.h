#pragma once

#include <memory>

#include "engine/core/Component.h"
#include "engine/core/MathTypes.h"

namespace engine {
class Material;
}  // namespace engine

namespace game {

/// Thins the fog and fades the city backdrop as the hero rises on a balloon flight. Enabled
/// only during the flight.
class ChangeHeightFog : public engine::Component {
public:
    /// Hero height at which the fog is thinnest and the backdrop gone.
    float maxHeight = 50;
    /// Normal fog start and end distance.
    engine::Vector2 fogOrigin{70, 130};
    /// Lowest fog start and end distance.
    engine::Vector2 fogMinValue{0, 30};
    std::shared_ptr<engine::Material> matBGFakeCity;
    engine::Color colorOrigin{1, 1, 1, 1};

    /// Normal fog and backdrop again.
    void ResetValue();
    /// Fog and backdrop for a hero at that height.
    void ApplyHeight(float height);

    void FixedUpdate() override;
};

}  // namespace game
