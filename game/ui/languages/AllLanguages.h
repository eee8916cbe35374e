#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/ui/Sprite.h"

namespace engine {
class Font;
}  // namespace engine

namespace game {

/// The localisation tables: one list per text, indexed by Modules::indexLanguage.
class AllLanguages {
public:
    /// Short codes of the languages in table order (what "SaveSetLanguage" keeps).
    static const std::vector<std::string> listLangShort;
    /// Each language's own name, as the language list shows it.
    static const std::vector<std::string> listLanguage;
    /// Whether each language may be chosen.
    static std::vector<bool> listSupport;

    /// Flag picture and the two fonts of each language; the main scene's resource list fills them.
    static std::vector<engine::Sprite> listIconLang;
    static std::vector<std::shared_ptr<engine::Font>> listFontLangA;
    static std::vector<std::shared_ptr<engine::Font>> listFontLangB;

    static std::vector<std::string> menuWaitMoment;
    static std::vector<std::string> topNoName;
    static std::vector<std::string> topLoading;

    /// Number of languages in the tables.
    static int Count() { return static_cast<int>(listLangShort.size()); }
    /// Index of a short code, or -1.
    static int IndexOfCode(std::string_view code);
    /// Whether index names a language that may be chosen.
    static bool IsSupported(int index);
    /// The entry of a table for a language; the first entry when that language has none yet.
    static const std::string& Text(const std::vector<std::string>& table, int index);
};

}  // namespace game
