#pragma once

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string_view>

namespace engine {

/// A log file that never grows past a size: when a line would take it over, `name` becomes
/// `name.1`, `name.1` becomes `name.2` and so on, the oldest beyond `files` in all is dropped.
class RotatingLogFile {
public:
    static constexpr std::uintmax_t kDefaultMaxBytes = 1024 * 1024;
    static constexpr int kDefaultFiles = 5;

    /// Opens `path` for appending (its folder is created); false when it cannot be opened.
    bool Open(const std::filesystem::path& path, std::uintmax_t maxBytes = kDefaultMaxBytes,
              int files = kDefaultFiles);
    void Close();
    bool isOpen() const { return out_.is_open(); }
    /// Appends one line (a line feed is added) and flushes it.
    void WriteLine(std::string_view line);

private:
    void Rotate();

    std::filesystem::path path_;
    std::ofstream out_;
    std::uintmax_t size_ = 0;
    std::uintmax_t maxBytes_ = kDefaultMaxBytes;
    int files_ = kDefaultFiles;
};

}  // namespace engine
