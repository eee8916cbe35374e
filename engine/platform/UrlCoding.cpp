/*
 * Builds the encoded text byte by byte, so a multi-byte UTF-8 character becomes several escapes.
 */
#include "engine/platform/UrlCoding.h"

#include <cctype>

namespace engine {

std::string PercentEncode(std::string_view text) {
    static constexpr char kHex[] = "0123456789ABCDEF";
    std::string out;
    out.reserve(text.size() * 3);
    for (const char c : text) {
        const auto u = static_cast<unsigned char>(c);
        if (std::isalnum(u) || c == '-' || c == '.' || c == '_' || c == '~') {
            out += c;
            continue;
        }
        out += '%';
        // High four bits first, then low: '/' is 0x2F and becomes "%2F".
        out += kHex[u >> 4];
        out += kHex[u & 15];
    }
    return out;
}

}  // namespace engine
