/*
 * Writes one key=value line per request. Begin and End must run on the same thread, since the
 * start time is kept per thread so that requests handled side by side do not overwrite each
 * other's.
 */
#include "server/scores/RequestLog.h"

#include <chrono>
#include <ctime>
#include <string>

namespace server::scores {

namespace {

thread_local std::chrono::steady_clock::time_point started;

// The path as the client sent it can hold anything; only plain characters reach the log.
std::string Printable(std::string_view text, std::size_t limit) {
    // The text is cut to `limit` before characters are replaced, so "/a b" becomes "/a?b". A space
    // or line break let through would split the line's fields.
    std::string out;
    for (const char c : text.substr(0, limit)) {
        const bool plain = (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') ||
                           c == '/' || c == '.' || c == '_' || c == '-';
        out += plain ? c : '?';
    }
    return out;
}

}  // namespace

void RequestLog::Begin() { started = std::chrono::steady_clock::now(); }

void RequestLog::End(std::FILE* log, std::string_view method, std::string_view path, int status,
                     std::size_t bytes) {
    if (!log)
        return;
    // The duration uses the steady clock, which setting the system time does not disturb; the
    // stamp needs the wall clock.
    const auto micros =
        std::chrono::duration_cast<std::chrono::microseconds>(std::chrono::steady_clock::now() - started).count();
    const std::time_t now = std::time(nullptr);
    std::tm utc{};
    gmtime_r(&now, &utc);
    char stamp[32];
    std::strftime(stamp, sizeof stamp, "%Y-%m-%dT%H:%M:%SZ", &utc);
    std::fprintf(log, "time=%s method=%s path=%s status=%d bytes=%zu us=%lld\n", stamp,
                 Printable(method, 8).c_str(), Printable(path, 64).c_str(), status, bytes,
                 static_cast<long long>(micros));
}

}  // namespace server::scores
