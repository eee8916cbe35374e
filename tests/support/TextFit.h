#pragma once

#include <string>

#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/TextLayout.h"

// Where a label's text runs out of its box, or empty when it fits: every glyph inside the
// width, the lines inside the height (a pixel of rounding allowed).
inline std::string Overflow(engine::Text& text) {
    const engine::UiRect& box = text.rectTransform().unscaledRect();
    const engine::TextLayoutResult& layout = text.layout();
    constexpr float kSlack = 1;
    for (const engine::PlacedGlyph& g : layout.glyphs) {
        if (g.min.x < -kSlack || g.max.x > box.width + kSlack) {
            return "runs " + std::to_string(static_cast<int>(layout.preferredWidth)) +
                   " px wide in a box of " + std::to_string(static_cast<int>(box.width));
        }
    }
    if (layout.preferredHeight > box.height + kSlack) {
        return std::to_string(layout.lineCount) + " lines need " +
               std::to_string(static_cast<int>(layout.preferredHeight)) + " px in a box of " +
               std::to_string(static_cast<int>(box.height));
    }
    return layout.complete ? "" : "glyphs missing from the atlas";
}
