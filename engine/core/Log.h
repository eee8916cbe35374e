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
    /// Also appends every line to this file (its folder is created).
    static void SetFile(const std::filesystem::path& path);
    /// Lines written since start at warning level or above (tests read it).
    static int problemCount();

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
