#pragma once

#include <unistd.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

// Small helpers the fuzz targets share: splitting one input into parts and checking properties
// that must hold whatever the bytes (a broken one aborts, so the fuzzer keeps the input).
namespace fuzz {

inline std::string_view Text(const std::uint8_t* data, std::size_t size) {
    return {reinterpret_cast<const char*>(data), size};
}

/// A folder of this process for files a target needs (in memory where /dev/shm exists),
/// removed with its contents when the process exits.
inline std::filesystem::path ScratchDir(const char* name) {
    static std::filesystem::path removeAtExit;
    const std::filesystem::path shm = "/dev/shm";
    const auto base = std::filesystem::exists(shm) ? shm : std::filesystem::temp_directory_path();
    const auto dir = base / ("varnolt-fuzz-" + std::string(name) + "-" + std::to_string(getpid()));
    std::filesystem::create_directories(dir);
    if (removeAtExit.empty()) {
        removeAtExit = dir;
        std::atexit([] {
            std::error_code ignored;
            std::filesystem::remove_all(removeAtExit, ignored);
        });
    }
    return dir;
}

/// Splits at every `separator`; "a|b|" gives "a", "b", "".
inline std::vector<std::string_view> Parts(std::string_view text, char separator) {
    std::vector<std::string_view> parts;
    std::size_t start = 0;
    while (true) {
        const std::size_t end = text.find(separator, start);
        parts.push_back(text.substr(start, end == std::string_view::npos ? end : end - start));
        if (end == std::string_view::npos)
            return parts;
        start = end + 1;
    }
}

/// One packet of a recorded exchange: a flags byte, then its bytes.
struct Record {
    std::uint8_t flags = 0;
    std::vector<std::uint8_t> bytes;
};

/// Reads records written as a flags byte, a 16-bit little-endian length and that many bytes; a
/// length past the end takes what is left.
inline std::vector<Record> Records(const std::uint8_t* data, std::size_t size) {
    std::vector<Record> records;
    std::size_t at = 0;
    while (at + 3 <= size) {
        Record record;
        record.flags = data[at];
        std::size_t length = data[at + 1] | (std::size_t(data[at + 2]) << 8);
        at += 3;
        if (length > size - at)
            length = size - at;
        record.bytes.assign(data + at, data + at + length);
        at += length;
        records.push_back(std::move(record));
    }
    return records;
}

[[noreturn]] inline void Broken(const char* what) {
    std::fprintf(stderr, "fuzz: property broken: %s\n", what);
    std::abort();
}

}  // namespace fuzz

#define FUZZ_CHECK(condition) \
    do {                      \
        if (!(condition))     \
            ::fuzz::Broken(#condition); \
    } while (0)
