/*
 * Packs glyph bitmaps into one square picture, side by side on shelves, and remembers where each
 * one went. Get looks a glyph up, or else renders it with FreeType, asks Reserve for a place and
 * copies it in. Reserve opens a new shelf or has Grow enlarge the picture; once that fails, Get
 * returns null and BeginFrame clears everything before the next frame. Until then the positions
 * handed out stay valid.
 */
#include "engine/ui/GlyphAtlas.h"

#include <ft2build.h>
#include FT_FREETYPE_H

#include <algorithm>

#include "engine/ui/Font.h"

namespace engine {

namespace {

constexpr int kPad = 1;
constexpr int kWhiteSize = 3;  // the white patch in the top-left corner

// Packs three numbers into 64 bits: font id from bit 40, size in bits 24 to 39, glyph in the low
// 24. Glyph 5 of font 1 at size 16 gives (1 << 40) | (16 << 24) | 5.
std::uint64_t Key(const Font& font, std::uint32_t glyph, int size) {
    return (static_cast<std::uint64_t>(font.id()) << 40) |
           (static_cast<std::uint64_t>(size & 0xffff) << 24) | (glyph & 0xffffff);
}

}  // namespace

GlyphAtlas::GlyphAtlas(int initialSize, int maximumSize)
    : maximumSize_(std::max(initialSize, maximumSize)) {
    image_.width = image_.height = std::max(initialSize, 16);
    Reset();
}

void GlyphAtlas::Reset() {
    image_.rgba.assign(static_cast<std::size_t>(image_.width) * image_.height * 4, 0);
    for (int y = 0; y < kWhiteSize; ++y) {
        for (int x = 0; x < kWhiteSize; ++x) {
            std::fill_n(&image_.rgba[(static_cast<std::size_t>(y) * image_.width + x) * 4], 4, 255);
        }
    }
    glyphs_.clear();
    // The first shelf starts right of the white patch, at x = 3 + 1 = 4.
    shelfX_ = kWhiteSize + kPad;
    shelfY_ = 0;
    shelfHeight_ = kWhiteSize;
    ++image_.version;
    ++generation_;
}

void GlyphAtlas::BeginFrame() {
    if (!overflowed_)
        return;
    overflowed_ = false;
    Reset();
}

bool GlyphAtlas::Grow() {
    if (image_.width >= maximumSize_)
        return false;
    const int oldW = image_.width, oldH = image_.height;
    const int size = std::min(oldW * 2, maximumSize_);
    std::vector<std::uint8_t> pixels(static_cast<std::size_t>(size) * size * 4, 0);
    // Rows are copied one at a time because the row length changes.
    for (int y = 0; y < oldH; ++y) {
        std::copy_n(&image_.rgba[static_cast<std::size_t>(y) * oldW * 4], oldW * 4,
                    &pixels[static_cast<std::size_t>(y) * size * 4]);
    }
    image_.rgba = std::move(pixels);
    image_.width = image_.height = size;
    ++image_.version;  // positions in pixels stay valid, so cached text keeps its generation
    return true;
}

bool GlyphAtlas::Reserve(int w, int h, int& x, int& y) {
    while (true) {
        // After a reset, a 10 by 12 glyph lands at x = 4 and moves the shelf to x = 15; if nothing
        // taller joins it, the next shelf starts at y = 13.
        if (shelfX_ + w + kPad > image_.width) {
            shelfY_ += shelfHeight_ + kPad;
            shelfX_ = 0;
            shelfHeight_ = 0;
        }
        if (w + kPad <= image_.width && shelfY_ + h + kPad <= image_.height) {
            x = shelfX_;
            y = shelfY_;
            shelfX_ += w + kPad;
            shelfHeight_ = std::max(shelfHeight_, h);
            return true;
        }
        if (!Grow())
            return false;
    }
}

const AtlasGlyph* GlyphAtlas::Get(const Font& font, std::uint32_t glyph, int pixelSize) {
    const std::uint64_t key = Key(font, glyph, pixelSize);
    if (auto it = glyphs_.find(key); it != glyphs_.end())
        return &it->second;
    FT_Face face = font.RasterFace(pixelSize);
    AtlasGlyph entry;
    if (FT_Load_Glyph(face, glyph, FT_LOAD_RENDER | FT_LOAD_TARGET_LIGHT) == 0) {
        const FT_Bitmap& bm = face->glyph->bitmap;
        if (bm.pixel_mode == FT_PIXEL_MODE_GRAY && bm.width > 0 && bm.rows > 0) {
            const int w = static_cast<int>(bm.width), h = static_cast<int>(bm.rows);
            if (!Reserve(w, h, entry.x, entry.y)) {
                overflowed_ = true;
                return nullptr;
            }
            entry.width = w;
            entry.height = h;
            for (int row = 0; row < h; ++row) {
                // pitch is in bytes, may exceed the width and may be negative, hence the signed
                // offset.
                const unsigned char* src = bm.buffer + static_cast<std::ptrdiff_t>(row) * bm.pitch;
                std::uint8_t* dst =
                    &image_
                         .rgba[(static_cast<std::size_t>(entry.y + row) * image_.width + entry.x) *
                               4];
                for (int col = 0; col < w; ++col, dst += 4) {
                    dst[0] = dst[1] = dst[2] = 255;
                    dst[3] = src[col];
                }
            }
            ++image_.version;
        }
        entry.bearingX = face->glyph->bitmap_left;
        entry.bearingY = face->glyph->bitmap_top;
    }
    // Glyphs without a bitmap, such as a space, and glyphs that fail to load are stored with zero
    // size, so they are not rendered again. The map never moves its elements as it grows, so the
    // pointer holds until Reset.
    return &glyphs_.emplace(key, entry).first->second;
}

}  // namespace engine
