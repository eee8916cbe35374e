#pragma once

#include <memory>

#include "engine/core/Component.h"
#include "engine/core/MathTypes.h"
#include "engine/core/Ref.h"

namespace engine {
class Image;
class Material;
}  // namespace engine

namespace game {

/// The win and lose colours of the race result's background and glow.
class ColorBGWinLose : public engine::Component {
public:
    std::shared_ptr<engine::Material> matBackground, matGlow;
    /// A flat backdrop picture, when the result stands on one instead of a material.
    engine::Ref<engine::Image> imageBackground;
    engine::Color winBackground{0.15f, 0.55f, 0.25f, 1}, loseBackground{0.6f, 0.12f, 0.12f, 1};
    engine::Color winGlow{0.6f, 1, 0.5f, 1}, loseGlow{1, 0.45f, 0.3f, 1};

    void SetColor(bool winStatus);
};

}  // namespace game
