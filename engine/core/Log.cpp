/*
 * Filters log lines by level and sends those that pass to stderr, to a file if one is open, and to
 * a fixed ring of recent lines. All of it shares one LogState, made on first use, so other static
 * initialisers can log too. Tail reads the ring that Write fills.
 */
#include "engine/core/Log.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>

#include "engine/core/RotatingLogFile.h"

namespace engine {
namespace {

// Matches exact lower-case words; an unset or unknown value gives info.
Log::Level LevelFromEnvironment() {
    const char* v = std::getenv("VARNOLT_LOG");
    if (!v)
        return Log::Level::info;
    if (!std::strcmp(v, "debug"))
        return Log::Level::debug;
    if (!std::strcmp(v, "warning"))
        return Log::Level::warning;
    if (!std::strcmp(v, "error"))
        return Log::Level::error;
    if (!std::strcmp(v, "silent"))
        return Log::Level::silent;
    return Log::Level::info;
}

struct LogState {
    Log::Level level = LevelFromEnvironment();
    RotatingLogFile file;
    int problems = 0;
    // The last lines as plain characters, so a crash handler can read them without allocating.
    char tail[Log::kTailLines][Log::kTailLineBytes] = {};
    int tailNext = 0;
};

LogState& State() {
    static LogState s;
    return s;
}

const char* Prefix(Log::Level level) {
    switch (level) {
        case Log::Level::debug:
            return "debug";
        case Log::Level::info:
            return "info";
        case Log::Level::warning:
            return "warning";
        case Log::Level::error:
            return "error";
        case Log::Level::silent:
            return "";
    }
    return "";
}

}  // namespace

void Log::SetLevel(Level level) {
    State().level = level;
}
Log::Level Log::level() {
    return State().level;
}
int Log::problemCount() {
    return State().problems;
}

int Log::Tail(const char* lines[kTailLines]) {
    LogState& s = State();
    int count = 0;
    for (int i = 0; i < kTailLines; ++i) {
        // Starts at the slot to be overwritten next, the oldest once the ring is full. After 25
        // lines tailNext is 5, so slots 5 to 19 come first, then 0 to 4. The pointers lead into
        // the ring, so later writes change their text.
        const char* line = s.tail[(s.tailNext + i) % kTailLines];
        if (line[0])
            lines[count++] = line;
    }
    return count;
}

void Log::SetFile(const std::filesystem::path& path) {
    std::error_code ec;
    // An error here is dropped, and opening the file is tried anyway.
    std::filesystem::create_directories(path.parent_path(), ec);
    State().file.Open(path);
}

void Log::Write(Level level, std::string_view line) {
    LogState& s = State();
    // Counted before the filter, so problemCount also includes lines the level hides.
    if (level >= Level::warning)
        s.problems += 1;
    if (level < s.level)
        return;
    // The length is passed because a string_view need not end in a null.
    std::fprintf(stderr, "[%s] %.*s\n", Prefix(level), static_cast<int>(line.size()), line.data());
    if (s.file.isOpen()) {
        s.file.WriteLine("[" + std::string(Prefix(level)) + "] " + std::string(line));
    }
    // Cuts to 239 characters, prefix included, plus the null. The leading bracket keeps even an
    // empty line from looking like an unused slot to Tail.
    std::snprintf(s.tail[s.tailNext], kTailLineBytes, "[%s] %.*s", Prefix(level),
                  static_cast<int>(line.size()), line.data());
    s.tailNext = (s.tailNext + 1) % kTailLines;
}

}  // namespace engine
