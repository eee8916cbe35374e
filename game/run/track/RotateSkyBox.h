#pragma once

#include <memory>

#include "engine/core/Component.h"

namespace engine {
class Material;
}  // namespace engine

namespace game {

/// Turns the sky slowly; it stands still with the lowest effects setting.
class RotateSkyBox : public engine::Component {
public:
    std::shared_ptr<engine::Material> myMatSky;
    /// Rotation per second of elapsed time.
    float speed = 1;

    void Update() override;
};

}  // namespace game
