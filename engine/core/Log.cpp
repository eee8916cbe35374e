#include "engine/core/Log.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>

namespace engine {
namespace {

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
    std::ofstream file;
    int problems = 0;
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

void Log::SetFile(const std::filesystem::path& path) {
    std::error_code ec;
    std::filesystem::create_directories(path.parent_path(), ec);
    State().file.close();
    State().file.open(path, std::ios::app);
}

void Log::Write(Level level, std::string_view line) {
    LogState& s = State();
    if (level >= Level::warning)
        s.problems += 1;
    if (level < s.level)
        return;
    std::fprintf(stderr, "[%s] %.*s\n", Prefix(level), static_cast<int>(line.size()), line.data());
    if (s.file.is_open()) {
        s.file << '[' << Prefix(level) << "] " << line << '\n';
        s.file.flush();
    }
}

}  // namespace engine
