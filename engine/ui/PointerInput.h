#pragma once

#include <cstdint>

#include "engine/core/MathTypes.h"

namespace engine {

/// One pointer report from the platform: a mouse button or a finger (window pixels, y down).
struct PointerInput {
    enum class Phase { down, move, up };
    int pointerId = 0;
    Vector2 position{0, 0};
    Phase phase = Phase::move;
};

/// Editing keys an input field understands.
enum class UiKey { backspace, enter };

}  // namespace engine
