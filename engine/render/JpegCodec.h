#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "engine/render/DrawList2D.h"

namespace engine {

/// What a peer's JPEG may be before it is decoded: bytes first, then the header's size.
struct JpegLimits {
    std::size_t maxBytes = 0;
    int maxWidth = 0, maxHeight = 0;
    /// True when the picture must be exactly maxWidth × maxHeight.
    bool exactSize = false;
};

/// JPEG in and out through TurboJPEG.
class JpegCodec {
public:
    /// Encodes width × height RGB bytes (rows top to bottom); empty when it cannot.
    static std::string EncodeRGB(std::span<const std::uint8_t> rgb, int width, int height,
                                 int quality = 75);
    /// Encodes a picture's RGBA pixels, dropping alpha.
    static std::string Encode(const PixelImage& image, int quality = 75);
    /// Empty when the bytes pass the limits and decode into `into` (its storage reused, its
    /// version bumped); else why not, and `into` is untouched.
    static std::string Decode(std::span<const std::uint8_t> bytes, const JpegLimits& limits,
                              PixelImage& into);
    static std::string Decode(const std::string& bytes, const JpegLimits& limits, PixelImage& into);
};

}  // namespace engine
