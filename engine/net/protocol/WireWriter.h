#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace engine::net {

/// Appends little-endian fields to a byte buffer; strings carry a 16-bit length.
class WireWriter {
public:
    void U8(std::uint8_t value);
    void U16(std::uint16_t value);
    void I32(std::int32_t value);
    void F32(float value);
    void Bool(bool value) { U8(value ? 1 : 0); }
    /// Strings longer than 65535 bytes are cut there (the limits below stop them long before).
    void Text(std::string_view value);

    const std::vector<std::uint8_t>& bytes() const { return bytes_; }
    std::vector<std::uint8_t> Take() { return std::move(bytes_); }

private:
    std::vector<std::uint8_t> bytes_;
};

}  // namespace engine::net
