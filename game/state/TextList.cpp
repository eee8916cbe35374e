/*
 * Splits a text at a separator and joins it again, with empty parts kept in both directions.
 */
#include "game/state/TextList.h"

namespace game {

std::vector<std::string> TextList::Split(std::string_view text, char separator) {
    std::vector<std::string> parts;
    std::size_t begin = 0;
    while (true) {
        const std::size_t end = text.find(separator, begin);
        // At the last part end is npos, and substr cuts the oversized count at the text's end.
        // "1;;2" gives "1", "" and "2".
        parts.emplace_back(text.substr(begin, end - begin));
        if (end == std::string_view::npos)
            return parts;
        begin = end + 1;
    }
}

std::string TextList::Join(const std::vector<std::string>& parts, char separator) {
    std::string out;
    for (std::size_t i = 0; i < parts.size(); ++i) {
        if (i)
            out += separator;
        out += parts[i];
    }
    return out;
}

}  // namespace game
