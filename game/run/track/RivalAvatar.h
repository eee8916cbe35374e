#pragma once

#include <string>
#include <string_view>

#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/platform/Web.h"
#include "engine/ui/Image.h"

namespace game {

/// How the rival panels show a rival: the downloaded picture and the name.
class RivalAvatar {
public:
    /// Side in pixels of the picture a rival's download is cut to.
    static constexpr int maxSide = 128;

    /// Downloads the picture at `url`, checking every 0.1 s; once it arrives whole from a real
    /// address and `target` still exists, the image shows its lower-left corner (at most
    /// 128 x 128). Otherwise the image keeps what it shows.
    static engine::Routine Load(engine::Web& web, std::string url, engine::Ref<engine::Image> target);
    /// A row the server lists without a name ("Null"): shown as the no-name text.
    static bool IsNoName(std::string_view name);
};

}  // namespace game
