#pragma once

#include <string>
#include <string_view>

namespace engine {

/// Percent-encodes everything but the unreserved characters (A-Z a-z 0-9 - . _ ~), so a value
/// stays one query value or one path segment whatever it holds ("&", "/", spaces, "$(").
std::string PercentEncode(std::string_view text);

}  // namespace engine
