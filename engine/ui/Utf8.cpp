/*
 * Converts between UTF-8 bytes and code points and edits text by whole code points, with decoder
 * and encoder both putting U+FFFD in place of what cannot be a valid code point.
 */
#include "engine/ui/Utf8.h"

namespace engine {

namespace {

constexpr char32_t kReplacement = 0xFFFD;

bool IsContinuation(unsigned char c) {
    return (c & 0xC0) == 0x80;
}

}  // namespace

std::u32string DecodeUtf8(std::string_view s) {
    std::u32string out;
    out.reserve(s.size());
    std::size_t i = 0;
    while (i < s.size()) {
        const auto c = static_cast<unsigned char>(s[i]);
        int extra = 0;
        char32_t cp = 0;
        // The smallest value that needs this many bytes. C0 80 decodes to 0, which is below 0x80,
        // and so becomes U+FFFD.
        char32_t minimum = 0;
        if (c < 0x80) {
            cp = c;
        } else if ((c & 0xE0) == 0xC0) {
            extra = 1, cp = c & 0x1F, minimum = 0x80;
        } else if ((c & 0xF0) == 0xE0) {
            extra = 2, cp = c & 0x0F, minimum = 0x800;
        } else if ((c & 0xF8) == 0xF0) {
            extra = 3, cp = c & 0x07, minimum = 0x10000;
        } else {
            out.push_back(kReplacement);
            ++i;
            continue;
        }
        std::size_t j = 1;
        for (; j <= static_cast<std::size_t>(extra); ++j) {
            if (i + j >= s.size() || !IsContinuation(static_cast<unsigned char>(s[i + j])))
                break;
            cp = (cp << 6) | (static_cast<unsigned char>(s[i + j]) & 0x3F);
        }
        // j counts the lead byte and the good continuation bytes, so a cut-off sequence yields one
        // U+FFFD and decoding resumes at the byte that broke it: E2 82 41 gives U+FFFD and then
        // 'A'.
        if (j <= static_cast<std::size_t>(extra)) {
            out.push_back(kReplacement);
            i += j;
            continue;
        }
        const bool bad = cp < minimum || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF);
        out.push_back(bad ? kReplacement : cp);
        i += j;
    }
    return out;
}

void AppendUtf8(std::string& out, char32_t cp) {
    // Replaced before the length is chosen, so such a value is written as the three bytes of
    // U+FFFD.
    if (cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF))
        cp = kReplacement;
    if (cp < 0x80) {
        out.push_back(static_cast<char>(cp));
    } else if (cp < 0x800) {
        // For example, U+00E9 gives C3 A9.
        out.push_back(static_cast<char>(0xC0 | (cp >> 6)));
        out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
    } else if (cp < 0x10000) {
        out.push_back(static_cast<char>(0xE0 | (cp >> 12)));
        out.push_back(static_cast<char>(0x80 | ((cp >> 6) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
    } else {
        out.push_back(static_cast<char>(0xF0 | (cp >> 18)));
        out.push_back(static_cast<char>(0x80 | ((cp >> 12) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | ((cp >> 6) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
    }
}

bool PopLastCodepoint(std::string& s) {
    if (s.empty())
        return false;
    std::size_t i = s.size() - 1;
    // Step back over at most three continuation bytes to the lead byte.
    for (int k = 0; k < 3 && i > 0 && IsContinuation(static_cast<unsigned char>(s[i])); ++k)
        --i;
    s.erase(i);
    return true;
}

// Counts the bytes that are not continuations, which needs no decoding; for well-formed text this
// equals the length of DecodeUtf8's result.
std::size_t CodepointCount(std::string_view s) {
    std::size_t n = 0;
    for (char c : s)
        n += IsContinuation(static_cast<unsigned char>(c)) ? 0 : 1;
    return n;
}

}  // namespace engine
