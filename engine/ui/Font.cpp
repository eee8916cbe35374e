/*
 * Pairs two views of one font file: a FreeType face for drawing glyphs and a HarfBuzz font for
 * shaping text. Find and Load go through the shared FontLibrary; Open builds the object.
 * ShapingFont and RasterFace set the size on a single shared object, so what they return holds
 * only until a call with another size.
 */
#include "engine/ui/Font.h"

#include <ft2build.h>
#include FT_FREETYPE_H
#include <hb-ft.h>
#include <hb.h>

#include "engine/ui/FontLibrary.h"

namespace engine {

std::shared_ptr<Font> Font::Find(std::string_view family) {
    return FontLibrary::Shared().Find(family);
}

std::shared_ptr<Font> Font::Load(std::string_view path, int faceIndex) {
    return FontLibrary::Shared().Load(path, faceIndex);
}

std::shared_ptr<Font> Font::Open(std::shared_ptr<FT_LibraryRec_> library, const std::string& path,
                                 int faceIndex) {
    if (!library)
        return nullptr;
    FT_Face face = nullptr;
    if (FT_New_Face(library.get(), path.c_str(), faceIndex, &face) != 0)
        return nullptr;
    if (!FT_IS_SCALABLE(face)) {
        // No Font owns the face yet, so it is closed by hand; from the assignment to face_ on, the
        // destructor does it.
        FT_Done_Face(face);
        return nullptr;
    }
    static std::uint32_t nextId = 1;
    std::shared_ptr<Font> font(new Font());
    // Holding the library keeps it alive until the destructor has closed the face.
    font->library_ = std::move(library);
    font->face_ = face;
    font->path_ = path;
    font->family_ = face->family_name ? face->family_name : "";
    font->id_ = nextId++;
    // HarfBuzz reads the tables itself, so shaping never depends on FreeType's current size.
    hb_blob_t* blob = hb_blob_create_from_file_or_fail(path.c_str());
    if (!blob)
        return nullptr;
    hb_face_t* hbFace = hb_face_create(blob, static_cast<unsigned>(faceIndex));
    // HarfBuzz counts references: the face keeps the blob and the font keeps the face, so only the
    // local references are dropped.
    hb_blob_destroy(blob);
    font->hbFont_ = hb_font_create(hbFace);
    hb_face_destroy(hbFace);
    return font;
}

Font::~Font() {
    if (hbFont_)
        hb_font_destroy(hbFont_);
    if (face_)
        FT_Done_Face(face_);
}

bool Font::HasGlyph(char32_t codepoint) const {
    hb_codepoint_t glyph = 0;
    // Glyph 0 is the font's "missing" glyph, so it does not count.
    return hb_font_get_nominal_glyph(hbFont_, codepoint, &glyph) && glyph != 0;
}

hb_font_t* Font::ShapingFont(int pixelSize) const {
    // 64 units per pixel: size 16 sets a scale of 1024, and Metrics divides by 64 to get pixels
    // back.
    hb_font_set_scale(hbFont_, pixelSize * 64, pixelSize * 64);
    return hbFont_;
}

FT_FaceRec_* Font::RasterFace(int pixelSize) const {
    // rasterSize_ must match the face's real size, so the size may be changed only here.
    if (rasterSize_ != pixelSize) {
        FT_Set_Pixel_Sizes(face_, 0, static_cast<FT_UInt>(pixelSize));
        rasterSize_ = pixelSize;
    }
    return face_;
}

FontMetrics Font::Metrics(int pixelSize) const {
    hb_font_extents_t e{};
    hb_font_get_h_extents(ShapingFont(pixelSize), &e);
    FontMetrics m;
    m.ascender = e.ascender / 64.0f;
    m.descender = e.descender / 64.0f;
    // The descender is negative below the baseline, so subtracting adds it: 15 and -4 with no gap
    // make 19.
    m.lineHeight = (e.ascender - e.descender + e.line_gap) / 64.0f;
    if (m.lineHeight <= 0)
        m.lineHeight = static_cast<float>(pixelSize) * 1.2f;
    return m;
}

}  // namespace engine
