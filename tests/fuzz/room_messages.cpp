// The room server's wire format, as both the relay and the game decode it.
#include "FuzzInput.h"
#include "engine/net/protocol/RoomMessages.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const auto decoded = engine::net::Decode({data, size});
    FUZZ_CHECK(decoded.message.has_value() == decoded.error.empty());
    if (!decoded.message)
        return 0;
    // A message read from the wire is written back in a form that reads as the same message.
    const std::vector<std::uint8_t> bytes = engine::net::Encode(*decoded.message);
    const auto again = engine::net::Decode(bytes);
    FUZZ_CHECK(again.message.has_value());
    FUZZ_CHECK(engine::net::Encode(*again.message) == bytes);
    return 0;
}
