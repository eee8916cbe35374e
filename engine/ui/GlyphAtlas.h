#pragma once

#include <cstdint>
#include <unordered_map>

#include "engine/render/DrawList2D.h"

namespace engine {

class Font;

/// Where a rasterised glyph sits in the atlas (pixels) and how it hangs off the pen position.
struct AtlasGlyph {
    int x = 0, y = 0, width = 0, height = 0;
    int bearingX = 0;  ///< pen to the bitmap's left edge
    int bearingY = 0;  ///< baseline up to the bitmap's top edge
};

/// The glyph cache: glyph bitmaps packed into one RGBA picture (white, coverage in alpha) plus a
/// white patch for plain rectangles. It grows when full; past its largest size it starts over
/// at the next frame, and `generation` tells cached text to lay itself out again.
class GlyphAtlas {
public:
    explicit GlyphAtlas(int initialSize = 1024, int maximumSize = 4096);

    const PixelImage& image() const { return image_; }
    /// The cached glyph, rasterised on first use; null when the atlas has no room this frame.
    const AtlasGlyph* Get(const Font& font, std::uint32_t glyph, int pixelSize);
    /// Centre of the white patch, in atlas pixels.
    Vector2 whiteTexel() const { return {1.0f, 1.0f}; }
    /// Changes whenever cached positions become invalid.
    std::uint64_t generation() const { return generation_; }
    /// Call before building a frame: starts over if the last frame ran out of room.
    void BeginFrame();
    std::size_t glyphCount() const { return glyphs_.size(); }

private:
    bool Reserve(int w, int h, int& x, int& y);
    bool Grow();
    void Reset();

    PixelImage image_;
    int maximumSize_;
    std::unordered_map<std::uint64_t, AtlasGlyph> glyphs_;
    int shelfX_ = 0, shelfY_ = 0, shelfHeight_ = 0;
    bool overflowed_ = false;
    std::uint64_t generation_ = 1;
};

}  // namespace engine
