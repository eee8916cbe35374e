#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/MathTypes.h"

namespace engine {

/// Text with its markup removed: the characters and, per character, the markup colour if any.
struct StyledText {
    std::u32string text;
    std::vector<int> colorIndex;  ///< per character: index into palette, or -1 for the text colour
    std::vector<Color> palette;
};

/// Parses `<color=NAME>…</color>` and `<color=#RRGGBB[AA]>` (nesting allowed). A tag that is
/// unknown, malformed, unclosed or closes nothing stays as literal text, so no character is lost.
StyledText ParseRichText(std::string_view utf8, bool richText = true);
/// A colour by markup name (red, green, lime, orange, …) or `#RRGGBB` / `#RRGGBBAA`.
std::optional<Color> ParseMarkupColor(std::string_view value);

}  // namespace engine
