#pragma once

#include <string_view>
#include <vector>

#include "engine/core/MathTypes.h"
#include "engine/ui/Sprite.h"

namespace content {

/// The flags of the game's languages, drawn in code at 3:2 and smoothed so they stay clear
/// down to 48 pixels wide.
class Flags {
public:
    /// The flag of a language code ("EN" the union flag, "SA" Saudi Arabia, ...); an empty
    /// sprite for a code the game does not have.
    static engine::Sprite Draw(std::string_view code, int width = 96, int height = 64);
    /// One flag per language, in the order of the localisation tables.
    static std::vector<engine::Sprite> DrawAll(int width = 96, int height = 64);
    /// The colour of a flag at a point, x from 0 (hoist) to 3, y from 0 (top) to 2; white for
    /// a code the game does not have.
    static engine::Color ColorAt(std::string_view code, float x, float y);
};

}  // namespace content
