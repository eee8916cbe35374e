/*
 * Takes fields one after another from a byte span, with offset_ marking the next unread byte. The
 * multi-byte reads pass through Need, which checks the space left, and a failed reader stays
 * failed, so callers can read a whole message and test ok() once.
 */
#include "engine/net/protocol/WireReader.h"

#include <bit>

namespace engine::net {

// Only the first reason is kept, as later ones tend to follow from it. ok() tests for an empty
// error_, so `why` must not be empty.
void WireReader::Fail(const std::string& why) {
    if (error_.empty())
        error_ = why;
}

bool WireReader::Need(std::size_t size, const char* what) {
    if (!ok())
        return false;
    // offset_ never passes the size, so the subtraction can't wrap; adding `size` to offset_ is
    // avoided for the same reason.
    if (bytes_.size() - offset_ < size) {
        Fail(std::string("message ends inside ") + what);
        return false;
    }
    return true;
}

std::uint8_t WireReader::U8() {
    if (!Need(1, "a byte"))
        return 0;
    return bytes_[offset_++];
}

std::uint16_t WireReader::U16() {
    if (!Need(2, "a 16-bit field"))
        return 0;
    // Low byte first: 34 12 reads as 0x1234.
    const auto value = static_cast<std::uint16_t>(bytes_[offset_] | (bytes_[offset_ + 1] << 8));
    offset_ += 2;
    return value;
}

std::int32_t WireReader::I32() {
    if (!Need(4, "a 32-bit field"))
        return 0;
    std::uint32_t bits = 0;
    for (int i = 0; i < 4; ++i)
        bits |= static_cast<std::uint32_t>(bytes_[offset_ + i]) << (8 * i);
    offset_ += 4;
    return static_cast<std::int32_t>(bits);
}

float WireReader::F32() { return std::bit_cast<float>(I32()); }

bool WireReader::Bool() {
    const auto value = U8();
    if (value > 1)
        Fail("a flag is neither 0 nor 1");
    return value == 1;
}

std::string WireReader::Text(std::size_t maxSize) {
    const std::size_t size = U16();
    if (!ok())
        return {};
    // The limit is tested before the bytes left, so an oversized length is reported as such even
    // in a short message.
    if (size > maxSize) {
        Fail("a text of " + std::to_string(size) + " bytes passes its limit of " +
             std::to_string(maxSize));
        return {};
    }
    if (!Need(size, "a text"))
        return {};
    std::string value(reinterpret_cast<const char*>(bytes_.data() + offset_), size);
    offset_ += size;
    return value;
}

std::size_t WireReader::Count(std::size_t maxCount, std::size_t minElementSize) {
    const std::size_t count = U16();
    if (!ok())
        return 0;
    // Both factors are small, `count` being at most 65535, so the product doesn't overflow.
    if (count > maxCount || count * minElementSize > bytes_.size() - offset_) {
        Fail("a count of " + std::to_string(count) + " does not fit the message");
        return 0;
    }
    return count;
}

}  // namespace engine::net
