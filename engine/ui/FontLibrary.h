#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/ui/Font.h"

namespace engine {

/// The fonts of the process: opened once, found through fontconfig, with the fallback list
/// that supplies glyphs a text's own font lacks (the CJK font first).
class FontLibrary {
public:
    static FontLibrary& Shared();

    /// See `Font::Find`.
    std::shared_ptr<Font> Find(std::string_view family);
    /// See `Font::Load`.
    std::shared_ptr<Font> Load(std::string_view path, int faceIndex = 0);
    /// DejaVu Sans, or whatever fontconfig offers instead; null only with no fonts at all.
    std::shared_ptr<Font> Default();
    /// Fonts tried in order for a character the text's font lacks.
    const std::vector<std::shared_ptr<Font>>& Fallbacks();
    /// Replaces the fallback families (default: "WenQuanYi Micro Hei", "DejaVu Sans").
    void SetFallbackFamilies(std::vector<std::string> families);

private:
    FontLibrary();
    std::shared_ptr<Font> OpenCached(const std::string& path, int faceIndex);
    // Asks fontconfig for a family; gives the matched file and whether the family itself matched.
    bool Match(std::string_view family, std::string& path, int& index, bool& exact) const;

    std::shared_ptr<FT_LibraryRec_> ft_;
    std::map<std::string, std::shared_ptr<Font>, std::less<>> byFile_;
    std::map<std::string, std::shared_ptr<Font>, std::less<>> byRequest_;
    std::vector<std::string> fallbackFamilies_{"WenQuanYi Micro Hei", "DejaVu Sans"};
    std::vector<std::shared_ptr<Font>> fallbacks_;
    bool fallbacksResolved_ = false;
};

}  // namespace engine
