/*
 * Turns font requests, by family or by file, into shared opened faces and remembers the answers. A
 * family goes through Match, which asks fontconfig for a file, then through OpenCached, which
 * keeps one Font per path and face index; a file goes straight to OpenCached. Both kinds of
 * request store their final answer, substitutes and nulls included, so a bad name is logged once
 * and not at every call. Default and Fallbacks are built on Find.
 */
#include "engine/ui/FontLibrary.h"

#include <fontconfig/fontconfig.h>
#include <ft2build.h>
#include FT_FREETYPE_H

#include <strings.h>

#include "engine/core/Log.h"

namespace engine {

namespace {

constexpr std::string_view kDefaultFamily = "DejaVu Sans";

std::shared_ptr<FT_LibraryRec_> OpenFreeType() {
    FT_Library lib = nullptr;
    if (FT_Init_FreeType(&lib) != 0) {
        Log::Error("ui: FreeType could not start; text will not be drawn");
        return nullptr;
    }
    // The deleter closes FreeType when the last holder lets go; Font::Open is handed this pointer
    // too, so a face can share ownership.
    return std::shared_ptr<FT_LibraryRec_>(lib, [](FT_Library l) { FT_Done_FreeType(l); });
}

}  // namespace

#if defined(__SANITIZE_ADDRESS__)
// fontconfig loses a few bytes parsing its configuration once per process; not ours to fix,
// and every sanitizer run of a program that draws text would report it.
extern "C" const char* __lsan_default_suppressions() {
    // LeakSanitizer finds this hook by its C name, which extern "C" gives it even inside a
    // namespace.
    return "leak:libfontconfig.so\n";
}
#endif

FontLibrary& FontLibrary::Shared() {
    static FontLibrary library;
    return library;
}

FontLibrary::FontLibrary() : ft_(OpenFreeType()) {}

// Failures are not stored here, only in the request map of the caller. The index is part of the
// key because one collection file can hold several faces.
std::shared_ptr<Font> FontLibrary::OpenCached(const std::string& path, int faceIndex) {
    const std::string key = path + "#" + std::to_string(faceIndex);
    if (auto it = byFile_.find(key); it != byFile_.end())
        return it->second;
    auto font = Font::Open(ft_, path, faceIndex);
    if (font)
        byFile_.emplace(key, font);
    return font;
}

// Writes the outputs only when a file was found. exact tells a real hit from a substitute, since
// fontconfig offers its nearest font for a name it does not know.
bool FontLibrary::Match(std::string_view family, std::string& path, int& index, bool& exact) const {
    FcConfig* config = FcConfigGetCurrent();
    if (!config)
        return false;
    // "Family:Style" asks for one face of the family ("DejaVu Sans:Bold").
    const std::size_t colon = family.find(':');
    const std::string name(family.substr(0, colon));
    const std::string style(colon == std::string_view::npos ? std::string_view()
                                                            : family.substr(colon + 1));
    FcPattern* pattern = FcPatternCreate();
    FcPatternAddString(pattern, FC_FAMILY, reinterpret_cast<const FcChar8*>(name.c_str()));
    if (!style.empty())
        FcPatternAddString(pattern, FC_STYLE, reinterpret_cast<const FcChar8*>(style.c_str()));
    // Both substitutions must run before FcFontMatch: the first applies the configured rules, the
    // second fills in values still unset.
    FcConfigSubstitute(config, pattern, FcMatchPattern);
    FcDefaultSubstitute(pattern);
    FcResult result = FcResultNoMatch;
    FcPattern* match = FcFontMatch(config, pattern, &result);
    FcPatternDestroy(pattern);
    if (!match)
        return false;
    auto hasValue = [match](const char* object, const std::string& wanted) {
        FcChar8* got = nullptr;
        // A face can list several names, for example translated ones, so they are compared in
        // turn, ignoring case.
        for (int i = 0; FcPatternGetString(match, object, i, &got) == FcResultMatch; ++i) {
            if (strcasecmp(reinterpret_cast<const char*>(got), wanted.c_str()) == 0)
                return true;
        }
        return false;
    };
    FcChar8* file = nullptr;
    bool ok = FcPatternGetString(match, FC_FILE, 0, &file) == FcResultMatch;
    if (ok) {
        // file points into match, so it is copied before the pattern is destroyed.
        path = reinterpret_cast<const char*>(file);
        index = 0;
        FcPatternGetInteger(match, FC_INDEX, 0, &index);
        exact = hasValue(FC_FAMILY, name) && (style.empty() || hasValue(FC_STYLE, style));
    }
    FcPatternDestroy(match);
    return ok;
}

std::shared_ptr<Font> FontLibrary::Find(std::string_view family) {
    const std::string key = "family:" + std::string(family);
    if (auto it = byRequest_.find(key); it != byRequest_.end())
        return it->second;
    std::string path;
    int index = 0;
    bool exact = false;
    std::shared_ptr<Font> font;
    if (Match(family, path, index, exact))
        font = OpenCached(path, index);
    if (!font || !exact) {
        // Default calls Find with this same family, so the test stops endless recursion. A nearest
        // match that opened is kept; Default steps in only when nothing opened.
        if (family != kDefaultFamily) {
            font = font ? font : Default();
            Log::Warn("ui: font family '", family, "' is not installed; using ",
                      font ? font->family() : std::string("no font"));
        } else if (!font) {
            Log::Error("ui: no font could be opened; text will not be drawn");
        }
    }
    byRequest_.emplace(key, font);
    return font;
}

std::shared_ptr<Font> FontLibrary::Load(std::string_view path, int faceIndex) {
    // The prefix keeps file requests apart from family requests in the map they share.
    const std::string key = "file:" + std::string(path) + "#" + std::to_string(faceIndex);
    if (auto it = byRequest_.find(key); it != byRequest_.end())
        return it->second;
    auto font = OpenCached(std::string(path), faceIndex);
    if (!font) {
        font = Default();
        Log::Warn("ui: font file '", path, "' cannot be read; using ",
                  font ? font->family() : std::string("no font"));
    }
    byRequest_.emplace(key, font);
    return font;
}

std::shared_ptr<Font> FontLibrary::Default() {
    return Find(kDefaultFamily);
}

const std::vector<std::shared_ptr<Font>>& FontLibrary::Fallbacks() {
    if (!fallbacksResolved_) {
        // Resolved on first use after the families change, in list order; only null answers are
        // left out.
        fallbacksResolved_ = true;
        fallbacks_.clear();
        for (const auto& family : fallbackFamilies_) {
            if (auto font = Find(family))
                fallbacks_.push_back(font);
        }
    }
    return fallbacks_;
}

void FontLibrary::SetFallbackFamilies(std::vector<std::string> families) {
    fallbackFamilies_ = std::move(families);
    fallbacksResolved_ = false;
}

}  // namespace engine
