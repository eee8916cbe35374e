/*
 * Appends each value to bytes_ low byte first, the layout WireReader expects.
 */
#include "engine/net/protocol/WireWriter.h"

#include <bit>
#include <limits>

namespace engine::net {

void WireWriter::U8(std::uint8_t value) { bytes_.push_back(value); }

void WireWriter::U16(std::uint16_t value) {
    bytes_.push_back(static_cast<std::uint8_t>(value));
    bytes_.push_back(static_cast<std::uint8_t>(value >> 8));
}

void WireWriter::I32(std::int32_t value) {
    // Shifting the unsigned copy keeps the bit pattern of negative numbers: -2 becomes FE FF FF
    // FF.
    const auto bits = static_cast<std::uint32_t>(value);
    for (int shift = 0; shift < 32; shift += 8)
        bytes_.push_back(static_cast<std::uint8_t>(bits >> shift));
}

void WireWriter::F32(float value) { I32(std::bit_cast<std::int32_t>(value)); }

void WireWriter::Text(std::string_view value) {
    // The length field and the copied bytes both use the clamped size, so they agree even for a
    // cut text.
    const auto size = std::min<std::size_t>(value.size(), std::numeric_limits<std::uint16_t>::max());
    U16(static_cast<std::uint16_t>(size));
    bytes_.insert(bytes_.end(), value.begin(), value.begin() + static_cast<std::ptrdiff_t>(size));
}

}  // namespace engine::net
