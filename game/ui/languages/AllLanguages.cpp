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

const std::string& AllLanguages::Text(const std::vector<std::vector<std::string>>& table, int entry,
                                      int index) {
    static const std::string empty;
    if (entry < 0 || entry >= static_cast<int>(table.size()))
        return empty;
    return Text(table[entry], index);
}

}  // namespace game
