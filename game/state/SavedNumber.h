#pragma once

#include <optional>
#include <string_view>
#include <vector>

namespace game {

/// Numbers kept as text in the scrambled store: which keys hold them, and a strict read that
/// falls back to the key's default (reported once) for text the game could not have written.
class SavedNumber {
public:
    /// A whole number in decimal with "-" for negatives and nothing else, within int range.
    static std::optional<int> Parse(std::string_view text);
    /// How many ";"-joined whole numbers the key holds; 0 for a key that holds no number.
    static int PartsOf(std::string_view key);
    /// The numbers of text when it is exactly that many whole numbers.
    static std::optional<std::vector<int>> ParseParts(std::string_view text, int parts);
    /// True when text is a value the key may hold (any text for a key that holds no number).
    static bool Fits(std::string_view key, std::string_view text);

    /// The numbers kept under key: those of text, or of fallback when text is empty or does
    /// not fit; a text that does not fit is reported once, by key name only.
    static std::vector<int> Read(std::string_view key, std::string_view text,
                                 std::string_view fallback);
    /// Read for a key that holds one number.
    static int ReadOne(std::string_view key, std::string_view text, std::string_view fallback);
};

}  // namespace game
