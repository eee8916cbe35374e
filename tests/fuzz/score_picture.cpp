// The picture bytes the game fetches (players' avatars, the game's icon), decoded to RGBA.
#include "FuzzInput.h"
#include "engine/platform/WebPicture.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    // Small enough that a picture which passes the header check still decodes quickly.
    constexpr int kMaxSide = 256;
    std::shared_ptr<const engine::PixelImage> picture;
    const std::string why = engine::DecodeWebPicture(fuzz::Text(data, size), kMaxSide, picture);
    FUZZ_CHECK(why.empty() == (picture != nullptr));
    if (picture) {
        FUZZ_CHECK(picture->width > 0 && picture->width <= kMaxSide);
        FUZZ_CHECK(picture->height > 0 && picture->height <= kMaxSide);
        FUZZ_CHECK(picture->rgba.size() == std::size_t(picture->width) * picture->height * 4);
    }
    return 0;
}
