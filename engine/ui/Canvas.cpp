/*
 * Works out how many window pixels a canvas unit covers, and keeps the canvas registered with the
 * scene's UiSystem while enabled. The player's scale is one static value, shared by the canvases
 * that follow it.
 */
#include "engine/ui/Canvas.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Scene.h"
#include "engine/ui/UiSystem.h"

namespace engine {

float Canvas::ScaleFor(Vector2 screen) const {
    if (referenceResolution.x <= 0 || referenceResolution.y <= 0 || screen.x <= 0 ||
        screen.y <= 0) {
        return 1;
    }
    // Blending logarithms makes the mix geometric: 960 × 800 on a 480 × 800 reference with match
    // 0.5 gives about 1.41, not 1.5; Expand gives 1.
    const float byWidth = std::log2(screen.x / referenceResolution.x);
    const float byHeight = std::log2(screen.y / referenceResolution.y);
    const float match = std::isfinite(matchWidthOrHeight)
                            ? std::clamp(matchWidthOrHeight, 0.0f, 1.0f)
                            : 0.0f;
    const float fitted = screenMatchMode == ScreenMatchMode::Expand
                             ? std::exp2(std::min(byWidth, byHeight))
                             : std::exp2(byWidth + (byHeight - byWidth) * match);
    if (!followsUserScale || userScale_ <= 1)
        return fitted;
    // Larger, but never so large that a dialog no longer fits whole: the player must still
    // reach the button that turns the size down again.
    const float room = std::min(screen.x / kMinScaledLayout.x, screen.y / kMinScaledLayout.y);
    // At 480 × 800 with a player's scale of 2, room is about 1.05 and wins. The outer max keeps
    // the fitted scale when room is smaller still.
    return std::max(fitted, std::min(fitted * userScale_, room));
}

void Canvas::SetUserScale(float scale) {
    userScale_ = std::isfinite(scale) ? std::clamp(scale, 1.0f, 2.0f) : 1.0f;
}

Vector2 Canvas::LayoutSizeFor(Vector2 screen) const {
    return screen / ScaleFor(screen);
}

void Canvas::OnEnable() {
    scene().Service<UiSystem>().Register(this);
}

void Canvas::OnDisable() {
    if (auto* ui = scene().FindService<UiSystem>())
        ui->Unregister(this);
}

}  // namespace engine
