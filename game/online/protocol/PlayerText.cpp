/*
 * Cleans a player's name, picture address and country code so that they fit a ';'-separated line.
 * A name is repaired piece by piece, while an address or country is kept whole or replaced by the
 * placeholder. SequenceLength makes sure a name is cut between characters, not inside one.
 */
#include "game/online/protocol/PlayerText.h"

#include <cctype>

#include "game/online/protocol/ScoreProtocol.h"

namespace game::protocol {

namespace {

bool IsControl(unsigned char c) { return c < 0x20 || c == 0x7F; }

// Length of the well-formed UTF-8 sequence at `i`, or 0 when it is broken.
std::size_t SequenceLength(std::string_view text, std::size_t i) {
    // `i` must lie inside `text`. The cast matters where char is signed, as bytes from 0x80 up
    // would otherwise compare as negative.
    const auto lead = static_cast<unsigned char>(text[i]);
    std::size_t length = 0;
    if (lead < 0x80)
        return 1;
    // 0xC0 and 0xC1 could only start overlong forms and leads above 0xF4 exceed U+10FFFF, so these
    // and stray continuation bytes end at 0.
    if (lead >= 0xC2 && lead <= 0xDF)
        length = 2;
    else if (lead >= 0xE0 && lead <= 0xEF)
        length = 3;
    else if (lead >= 0xF0 && lead <= 0xF4)
        length = 4;
    else
        return 0;
    // Refuses a sequence cut off by the end of the text, which also keeps the reads below in
    // range.
    if (i + length > text.size())
        return 0;
    for (std::size_t k = 1; k < length; ++k) {
        if ((static_cast<unsigned char>(text[i + k]) & 0xC0) != 0x80)
            return 0;
    }
    const auto second = static_cast<unsigned char>(text[i + 1]);
    if ((lead == 0xE0 && second < 0xA0) || (lead == 0xED && second > 0x9F) || (lead == 0xF0 && second < 0x90) ||
        (lead == 0xF4 && second > 0x8F))
        return 0;  // overlong forms, surrogates, beyond U+10FFFF
    // C1 controls (U+0080 to U+009F) break lines in some viewers too.
    if (lead == 0xC2 && second < 0xA0)
        return 0;
    return length;
}

// `prefix` must be lower case, because only `text` is folded.
bool StartsWithNoCase(std::string_view text, std::string_view prefix) {
    if (text.size() < prefix.size())
        return false;
    for (std::size_t i = 0; i < prefix.size(); ++i) {
        if (std::tolower(static_cast<unsigned char>(text[i])) != prefix[i])
            return false;
    }
    return true;
}

}  // namespace

std::string PlayerText::SanitizeName(std::string_view name) {
    std::string out;
    std::size_t characters = 0;
    for (std::size_t i = 0; i < name.size() && characters < ScoreProtocol::nameMaxChars;) {
        const std::size_t length = SequenceLength(name, i);
        // Skips just the one bad byte, so a good character after it survives: 0xC3 followed by "A"
        // gives "A".
        if (length == 0) {
            ++i;
            continue;
        }
        const auto c = static_cast<unsigned char>(name[i]);
        // Dropped characters do not count towards the limit, so 64 letters with three ';' among
        // them all stay.
        if (length > 1 || (!IsControl(c) && c != ';')) {
            out.append(name.substr(i, length));
            ++characters;
        }
        i += length;
    }
    // Trimming follows the length cut, so leading spaces have already used up part of the 64.
    const auto first = out.find_first_not_of(' ');
    if (first == std::string::npos)
        return std::string(ScoreProtocol::none);
    out.erase(0, first);
    out.erase(out.find_last_not_of(' ') + 1);
    return out;
}

std::string PlayerText::SanitizeAvatar(std::string_view avatar) {
    const std::string none(ScoreProtocol::none);
    if (avatar.size() > ScoreProtocol::avatarMaxBytes)
        return none;
    const bool web = StartsWithNoCase(avatar, "http://") || StartsWithNoCase(avatar, "https://");
    const std::size_t host = avatar.find("://");
    if (!web || host + 3 >= avatar.size())
        return none;
    for (const char ch : avatar) {
        const auto c = static_cast<unsigned char>(ch);
        if (IsControl(c) || c == ';' || c == ' ' || c >= 0x80)
            return none;
    }
    return std::string(avatar);
}

std::string PlayerText::SanitizeCountry(std::string_view country) {
    // Checks the form only, so "ZZ" passes; the size test comes first to keep the indexing in
    // range.
    const bool code = country.size() == 2 && country[0] >= 'A' && country[0] <= 'Z' && country[1] >= 'A' &&
                      country[1] <= 'Z';
    return code ? std::string(country) : std::string(ScoreProtocol::none);
}

}  // namespace game::protocol
