#pragma once

#include <filesystem>
#include <sstream>
#include <string>
#include <string_view>

namespace engine {

/// Plain debug log lines to stderr and, once a file is set, to the log file.
class Log {
public:
    enum class Level { debug, info, warning, error, silent };

    template <class... Args>
    static void Debug(const Args&... args) {
        Write(Level::debug, Join(args...));
    }
    template <class... Args>
    static void Info(const Args&... args) {
        Write(Level::info, Join(args...));
    }
    template <class... Args>
    static void Warn(const Args&... args) {
        Write(Level::warning, Join(args...));
    }
    template <class... Args>
    static void Error(const Args&... args) {
        Write(Level::error, Join(args...));
    }

    /// Lines below this level are dropped (the VARNOLT_LOG variable sets the start value).
    static void SetLevel(Level level);
    static Level level();
    static constexpr int kTailLines = 20;
    static constexpr int kTailLineBytes = 240;

    /// Also appends every line to this file (its folder is created); it rotates at 1 MB,
    /// five files in all.
    static void SetFile(const std::filesystem::path& path);
    /// Lines written since start at warning level or above (tests read it).
    static int problemCount();
    /// The last lines written (shown ones, cut to kTailLineBytes), oldest first; their count.
    /// Reads no heap, so a fatal-signal handler may call it.
    static int Tail(const char* lines[kTailLines]);

private:
    template <class... Args>
    static std::string Join(const Args&... args) {
        std::ostringstream out;
        (out << ... << args);
        return out.str();
    }
    static void Write(Level level, std::string_view line);
};

}  // namespace engine
