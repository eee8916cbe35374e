/*
 * Appends lines to a log file and shifts it into numbered backups when the next line would exceed
 * the limit. The size is counted in size_ rather than asked of the disk for each line.
 */
#include "engine/core/RotatingLogFile.h"

#include <string>
#include <system_error>

namespace engine {
namespace {

namespace fs = std::filesystem;

fs::path Numbered(const fs::path& path, int n) {
    return n == 0 ? path : fs::path(path.string() + "." + std::to_string(n));
}

}  // namespace

bool RotatingLogFile::Open(const fs::path& path, std::uintmax_t maxBytes, int files) {
    Close();
    path_ = path;
    maxBytes_ = maxBytes;
    files_ = files < 1 ? 1 : files;
    std::error_code error;
    fs::create_directories(path.parent_path(), error);
    const std::uintmax_t size = fs::file_size(path, error);
    size_ = error ? 0 : size;
    out_.open(path, std::ios::app);
    return out_.is_open();
}

void RotatingLogFile::Close() {
    out_.close();
    size_ = 0;
}

void RotatingLogFile::WriteLine(std::string_view line) {
    if (!out_.is_open())
        return;
    const std::uintmax_t bytes = line.size() + 1;
    // An empty file takes even an oversized line, since rotating would not help.
    if (size_ > 0 && size_ + bytes > maxBytes_)
        Rotate();
    out_ << line << '\n';
    out_.flush();
    size_ += bytes;
}

void RotatingLogFile::Rotate() {
    out_.close();
    std::error_code error;
    // Works from the oldest down so no rename lands on a file still needed: with three files, .2
    // goes, .1 becomes .2, then the current file becomes .1.
    fs::remove(Numbered(path_, files_ - 1), error);
    for (int n = files_ - 2; n >= 0; --n)
        fs::rename(Numbered(path_, n), Numbered(path_, n + 1), error);
    out_.open(path_, std::ios::trunc);
    size_ = 0;
}

}  // namespace engine
