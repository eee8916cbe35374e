#pragma once

#include <array>

#include "engine/core/MathTypes.h"
#include "engine/ui/Sprite.h"

namespace game {

/// Pictures drawn in code that stand in for the game's art until it is painted.
class PlaceholderArt {
public:
    /// A round badge of one colour with a square mark of another in its middle.
    static engine::Sprite Badge(const engine::Color& fill, const engine::Color& mark,
                                int size = 64);
    /// A flag of three horizontal bands, top to bottom.
    static engine::Sprite Flag(const std::array<engine::Color, 3>& bands, int width = 48,
                               int height = 32);
};

}  // namespace game
