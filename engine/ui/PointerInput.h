#pragma once

#include <cstdint>

#include "engine/core/MathTypes.h"

namespace engine {

/// One pointer report from the platform: a mouse button or a finger (window pixels, y down).
/// A cancel ends a press without a release, so it clicks nothing.
struct PointerInput {
    enum class Phase { down, move, up, cancel };
    int pointerId = 0;
    Vector2 position{0, 0};
    Phase phase = Phase::move;
};

/// Editing keys an input field understands.
enum class UiKey { backspace, enter };

}  // namespace engine
