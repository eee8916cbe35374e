// The opponent's view frames (JPEG) that arrive over the room server during a race.
#include "FuzzInput.h"
#include "engine/render/JpegCodec.h"
#include "game/online/ViewFrame.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    // The size both senders use.
    constexpr int kWidth = 60, kHeight = 80;
    const std::string jpeg(fuzz::Text(data, size));

    engine::PixelImage frame;
    frame.width = kWidth;
    frame.height = kHeight;
    frame.rgba.assign(std::size_t(kWidth) * kHeight * 4, 7);
    const engine::PixelImage before = frame;
    if (game::view_frame::Receive(jpeg, kWidth, kHeight, frame)) {
        FUZZ_CHECK(frame.width == kWidth && frame.height == kHeight);
        FUZZ_CHECK(frame.rgba.size() == std::size_t(kWidth) * kHeight * 4);
    } else {
        // A refused frame leaves the shown picture as it was.
        FUZZ_CHECK(frame.rgba == before.rgba && frame.version == before.version);
    }

    // The decoder's own limits when the size need not match exactly.
    engine::PixelImage any;
    const engine::JpegLimits limits{8 * 1024, 128, 128, false};
    if (engine::JpegCodec::Decode(jpeg, limits, any).empty())
        FUZZ_CHECK(any.width > 0 && any.width <= 128 && any.height > 0 && any.height <= 128 &&
                   any.rgba.size() == std::size_t(any.width) * any.height * 4);
    return 0;
}
