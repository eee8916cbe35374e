#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Component.h"

namespace engine {
class Scene;
}

namespace game {

/// What every page and dialog derives from, so the shown ones can be listed by component name.
class UiPage : public engine::Component {
public:
    /// The component's own type name, for example "PageMainGame" or "MessageSetting".
    virtual std::string_view ComponentName() const = 0;
};

/// The back key (Escape, or a pad's B) went down this frame and not in `openedFrame`: the press
/// that opened a dialog does not also close it.
bool BackPressedSince(std::int64_t openedFrame);

/// Component names of the pages and dialogs whose objects are shown, depth-first in scene order.
std::vector<std::string> ActivePageNames(const engine::Scene& scene);

}  // namespace game
