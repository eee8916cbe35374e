#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace game {

/// Lists kept as one text: parts joined with a separator, nothing after the last.
class TextList {
public:
    /// Splits at every separator; empty parts stay (an empty text gives one empty part).
    static std::vector<std::string> Split(std::string_view text, char separator = ';');
    static std::string Join(const std::vector<std::string>& parts, char separator = ';');
};

}  // namespace game
