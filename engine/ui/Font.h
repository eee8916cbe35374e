#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

struct FT_FaceRec_;
struct FT_LibraryRec_;
struct hb_font_t;

namespace engine {

/// Vertical measures of a font at one pixel size, in pixels (descender is negative).
struct FontMetrics {
    float ascender = 0;
    float descender = 0;
    float lineHeight = 0;
};

/// One font face: HarfBuzz shapes with it, FreeType draws its glyphs. Get one through
/// `Font::Find` (family, through fontconfig) or `Font::Load` (a file).
class Font {
public:
    /// The font of a family, or of one style of it ("DejaVu Sans:Bold"); a missing family or
    /// style logs one line and gives the nearest installed one.
    static std::shared_ptr<Font> Find(std::string_view family);
    /// A font file; a file that cannot be read logs one line and gives the default font.
    static std::shared_ptr<Font> Load(std::string_view path, int faceIndex = 0);

    /// Opens the face or returns null (no logging); the library caches, use Find or Load.
    static std::shared_ptr<Font> Open(std::shared_ptr<FT_LibraryRec_> library,
                                      const std::string& path, int faceIndex);
    ~Font();
    Font(const Font&) = delete;
    Font& operator=(const Font&) = delete;

    const std::string& family() const { return family_; }
    const std::string& path() const { return path_; }
    /// Unique per opened face; keys the glyph cache.
    std::uint32_t id() const { return id_; }
    /// True if the face maps this character to a glyph of its own.
    bool HasGlyph(char32_t codepoint) const;
    FontMetrics Metrics(int pixelSize) const;

    /// The HarfBuzz font, scaled to the pixel size (positions in 1/64 pixel).
    hb_font_t* ShapingFont(int pixelSize) const;
    /// The FreeType face, sized to the pixel size.
    FT_FaceRec_* RasterFace(int pixelSize) const;

private:
    Font() = default;
    std::shared_ptr<FT_LibraryRec_> library_;
    FT_FaceRec_* face_ = nullptr;
    hb_font_t* hbFont_ = nullptr;
    std::string path_;
    std::string family_;
    std::uint32_t id_ = 0;
    mutable int rasterSize_ = 0;
};

}  // namespace engine
