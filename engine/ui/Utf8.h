#pragma once

#include <string>
#include <string_view>

namespace engine {

/// Code points of UTF-8 text; malformed bytes become U+FFFD, so nothing is silently dropped.
std::u32string DecodeUtf8(std::string_view utf8);
/// Appends one code point as UTF-8.
void AppendUtf8(std::string& out, char32_t codepoint);
/// Removes the last whole code point; false if the text was empty.
bool PopLastCodepoint(std::string& utf8);
/// Number of code points.
std::size_t CodepointCount(std::string_view utf8);

}  // namespace engine
