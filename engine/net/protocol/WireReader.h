#pragma once

#include <cstdint>
#include <span>
#include <string>

namespace engine::net {

/// Reads what WireWriter wrote. Every read checks the bytes left first; the first short read
/// marks the reader failed and every later read returns a zero value.
class WireReader {
public:
    explicit WireReader(std::span<const std::uint8_t> bytes) : bytes_(bytes) {}

    std::uint8_t U8();
    std::uint16_t U16();
    std::int32_t I32();
    float F32();
    bool Bool();
    /// A 16-bit length, then that many bytes; fails when the length passes the end or `maxSize`.
    std::string Text(std::size_t maxSize);
    /// A 16-bit element count that fails when above `maxCount` or when the bytes left cannot
    /// hold that many elements of at least `minElementSize` bytes.
    std::size_t Count(std::size_t maxCount, std::size_t minElementSize);

    bool ok() const { return error_.empty(); }
    bool AtEnd() const { return offset_ == bytes_.size(); }
    const std::string& error() const { return error_; }
    void Fail(const std::string& why);

private:
    bool Need(std::size_t size, const char* what);

    std::span<const std::uint8_t> bytes_;
    std::size_t offset_ = 0;
    std::string error_;
};

}  // namespace engine::net
