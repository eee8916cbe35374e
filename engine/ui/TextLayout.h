#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/MathTypes.h"
#include "engine/ui/GlyphAtlas.h"

namespace engine {

class Font;

/// Where a text sits in its rectangle: upper, middle or lower, then left, centre or right.
enum class TextAnchor {
    UpperLeft,
    UpperCenter,
    UpperRight,
    MiddleLeft,
    MiddleCenter,
    MiddleRight,
    LowerLeft,
    LowerCenter,
    LowerRight,
};

/// Everything that decides where a text's glyphs go.
struct TextLayoutSettings {
    std::shared_ptr<Font> font;
    int pixelSize = 14;
    float lineSpacing = 1;
    TextAnchor alignment = TextAnchor::UpperLeft;
    bool wrap = true;
    bool richText = true;
    Vector2 box{0, 0};     ///< width and height in pixels
    std::string language;  ///< BCP 47 tag for shaping ("ar", "ja"); empty: guessed from the script
};

/// One drawn glyph, in pixels from the box's top-left corner (y down).
struct PlacedGlyph {
    Vector2 min, max;
    AtlasGlyph atlas;     ///< its pixels in the atlas
    const Font* font;     ///< the font that drew it (the text's own or a fallback)
    std::uint32_t glyph;  ///< glyph index in that font
    int charIndex;        ///< first character (after markup removal) of its cluster
    int colorIndex;       ///< into `palette`, or -1 for the text colour
    int line;
};

/// A laid-out text.
struct TextLayoutResult {
    std::vector<PlacedGlyph> glyphs;
    std::vector<Color> palette;
    std::u32string text;       ///< the characters after markup removal
    float preferredWidth = 0;  ///< widest line without wrapping
    float preferredHeight = 0;
    int lineCount = 0;
    Vector2 caret{0, 0};  ///< top of the caret after the last character
    float lineHeight = 0;
    bool complete = true;  ///< false if the atlas ran out of room for some glyph
};

/// Shapes and places a text: markup colours, FriBidi ordering of right-to-left runs, one
/// HarfBuzz run per direction, script and font (per-glyph fallback to the CJK font), wrapping.
TextLayoutResult LayOutText(std::string_view utf8, const TextLayoutSettings& settings,
                            GlyphAtlas& atlas);

}  // namespace engine
