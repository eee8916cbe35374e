#include "game/ui/languages/AllLanguages.h"

#include <algorithm>

namespace game {

const std::vector<std::string> AllLanguages::listLangShort = {"EN", "RU", "FR", "DE", "ES", "PT",
                                                              "SA", "JP", "KR", "CN", "VN"};
const std::vector<std::string> AllLanguages::listLanguage = {
    "English", "Русский", "Français", "Deutsche", "Español",   "Português",
    "عربى",    "日本語",  "한국어",   "中文",     "Tiếng Việt"};
std::vector<bool> AllLanguages::listSupport(listLangShort.size(), true);

std::vector<engine::Sprite> AllLanguages::listIconLang;
std::vector<std::shared_ptr<engine::Font>> AllLanguages::listFontLangA;
std::vector<std::shared_ptr<engine::Font>> AllLanguages::listFontLangB;

// English entries only until the translated tables are written.
std::vector<std::string> AllLanguages::menuWaitMoment = {"Wait a moment..."};
std::vector<std::string> AllLanguages::topNoName = {"No name"};
std::vector<std::string> AllLanguages::topLoading = {"Loading"};

int AllLanguages::IndexOfCode(std::string_view code) {
    const auto it = std::find(listLangShort.begin(), listLangShort.end(), code);
    return it == listLangShort.end() ? -1 : static_cast<int>(it - listLangShort.begin());
}

bool AllLanguages::IsSupported(int index) {
    return index >= 0 && index < static_cast<int>(listSupport.size()) && listSupport[index];
}

const std::string& AllLanguages::Text(const std::vector<std::string>& table, int index) {
    static const std::string empty;
    if (table.empty())
        return empty;
    if (index < 0 || index >= static_cast<int>(table.size()))
        return table.front();
    return table[index];
}

}  // namespace game
