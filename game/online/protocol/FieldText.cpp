/*
 * Splits separated text into views and reads decimal numbers strictly, giving nullopt rather than
 * a partial value. The number readers have IsDigits bound the length first, which is what keeps
 * DigitsValue from overflowing. The views point into the caller's text, which must outlive them.
 */
#include "game/online/protocol/FieldText.h"

namespace game::protocol {

namespace {

bool IsDigits(std::string_view text, std::size_t maxDigits) {
    if (text.empty() || text.size() > maxDigits)
        return false;
    for (const char c : text) {
        if (c < '0' || c > '9')
            return false;
    }
    return true;
}

// Expects digits already accepted by IsDigits, 18 at most, since any such value fits 64 bits.
// "407" builds up as 4, 40, 407.
std::int64_t DigitsValue(std::string_view digits) {
    std::int64_t value = 0;
    for (const char c : digits)
        value = value * 10 + (c - '0');
    return value;
}

}  // namespace

std::vector<std::string_view> FieldText::Split(std::string_view text, char separator) {
    std::vector<std::string_view> fields;
    std::size_t start = 0;
    while (true) {
        const std::size_t end = text.find(separator, start);
        if (end == std::string_view::npos) {
            // After a trailing separator `start` equals the size, which substr accepts, so "a;"
            // ends with an empty field.
            fields.push_back(text.substr(start));
            return fields;
        }
        fields.push_back(text.substr(start, end - start));
        start = end + 1;
    }
}

std::optional<int> FieldText::ParseCount(std::string_view text) {
    if (!IsDigits(text, 9))
        return std::nullopt;
    return static_cast<int>(DigitsValue(text));
}

std::optional<std::int64_t> FieldText::ParseInteger(std::string_view text) {
    // A lone "-" leaves no digits and is refused, as is a leading '+'; "-0" reads as 0.
    const bool negative = !text.empty() && text.front() == '-';
    const std::string_view digits = negative ? text.substr(1) : text;
    if (!IsDigits(digits, 18))
        return std::nullopt;
    const std::int64_t value = DigitsValue(digits);
    return negative ? -value : value;
}

std::string FieldText::SplitStored(std::string_view text, std::size_t count, std::string_view what,
                                   std::vector<std::string_view>& fields) {
    fields = Split(text, ';');
    std::string problem;
    if (fields.size() != count) {
        problem = std::string(what) + " has " + std::to_string(count) + " fields separated by ';', this has " +
                  std::to_string(fields.size());
    }
    // Characters are judged only when the count was right, so a wrong count is the problem
    // reported.
    for (const std::string_view field : fields) {
        if (problem.empty() && !IsStoreSafe(field))
            problem = "only letters, digits and ,./- may appear in a field";
    }
    if (!problem.empty())
        fields.clear();
    return problem;
}

// Empty text passes, so a stored string may hold empty fields; a caller that needs content has to
// test for it.
bool FieldText::IsStoreSafe(std::string_view text) {
    for (const char c : text) {
        const bool letter = (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z');
        const bool digit = c >= '0' && c <= '9';
        if (!letter && !digit && c != ',' && c != '.' && c != '/' && c != '-')
            return false;
    }
    return true;
}

}  // namespace game::protocol
