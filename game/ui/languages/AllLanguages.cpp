/*
 * Looks up texts, fonts and shaping tags by language and applies them to labels. One index runs
 * through every list, so the lists must keep the same order: index 6 is "SA", its own name in
 * listLanguage and the tag "ar". Lookups check the index first and fall back to the first entry,
 * an empty text or a null font. SetLabel brings these together for one widget.
 */
#include "game/ui/languages/AllLanguages.h"

#include <algorithm>

#include "engine/ui/Text.h"

namespace game {

// A code's position here is the language index, so inserting or reordering one means changing the
// tables, tags and kArabic to match.
const std::vector<std::string> AllLanguages::listLangShort = {"EN", "RU", "FR", "DE", "ES", "PT",
                                                              "SA", "JP", "KR", "CN", "VN"};
const std::vector<std::string> AllLanguages::listLanguage = {
    "English", "Русский", "Français", "Deutsche", "Español",   "Português",
    "عربى",    "日本語",  "한국어",   "中文",     "Tiếng Việt"};
std::vector<bool> AllLanguages::listSupport(kLanguageCount, true);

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
    // Text returns references, so the fallback must outlive the call.
    static const std::string empty;
    if (table.empty())
        return empty;
    // With 11 entries, index 11 or -1 gives entry 0.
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

namespace {

const std::shared_ptr<engine::Font>& FontOf(const std::vector<std::shared_ptr<engine::Font>>& list,
                                            int index) {
    // Static for the same reason as the empty text: a reference to it is returned.
    static const std::shared_ptr<engine::Font> none;
    return index >= 0 && index < static_cast<int>(list.size()) ? list[index] : none;
}

// Position of "SA" in listLangShort.
constexpr int kArabic = 6;

}  // namespace

std::shared_ptr<engine::Font> AllLanguages::FontA(int index) {
    return FontOf(listFontLangA, index);
}

std::shared_ptr<engine::Font> AllLanguages::FontB(int index) {
    return FontOf(listFontLangB, index);
}

const std::string& AllLanguages::ShapingTag(int index) {
    static const std::vector<std::string> tags = {"en", "ru", "fr", "de", "es", "pt",
                                                  "ar", "ja", "ko", "zh", "vi"};
    return index >= 0 && index < static_cast<int>(tags.size()) ? tags[index] : tags.front();
}

bool AllLanguages::IsRightToLeft(int index) {
    return index == kArabic;
}

engine::TextAnchor AllLanguages::Align(engine::TextAnchor designed, int index) {
    using A = engine::TextAnchor;
    // Only the left-hand anchors are mirrored below, so UpperLeft becomes UpperRight while a
    // centred label stays put.
    if (!IsRightToLeft(index))
        return designed;
    switch (designed) {
        case A::UpperLeft:
            return A::UpperRight;
        case A::MiddleLeft:
            return A::MiddleRight;
        case A::LowerLeft:
            return A::LowerRight;
        default:
            return designed;
    }
}

void AllLanguages::SetLabel(engine::Text& label, const std::string& text, int index, bool useFontB,
                            std::optional<engine::TextAnchor> designed) {
    label.SetText(text);
    label.SetFont(useFontB ? FontB(index) : FontA(index));
    label.SetLanguage(ShapingTag(index));
    // Callers must pass the alignment from the layout, not the label's current one: a label
    // mirrored to UpperRight for Arabic would otherwise stay there after switching back to
    // English. Without a value the alignment is left alone.
    if (designed)
        label.SetAlignment(Align(*designed, index));
}

}  // namespace game
