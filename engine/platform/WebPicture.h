#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "engine/render/DrawList2D.h"

namespace engine {

/// Decodes a picture body (PNG or JPEG) to RGBA. The size is read from the header first, so a
/// picture over `maxSide` on either side is refused without allocating it. Empty when it
/// decoded into `out`; else why not, and `out` is untouched.
std::string DecodeWebPicture(std::string_view bytes, int maxSide,
                             std::shared_ptr<const PixelImage>& out);

}  // namespace engine
