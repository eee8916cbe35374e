#pragma once

#include "engine/core/Component.h"
#include "engine/core/MathTypes.h"

namespace engine {

/// How a canvas scales its reference layout to the window.
enum class ScreenMatchMode {
    /// The whole reference layout fits: the smaller of the two scales, so a window of another
    /// shape widens (or heightens) the layout and anchored edges follow the window's edges.
    Expand,
    /// Blends the width's and the height's scale by `matchWidthOrHeight`; may overflow.
    MatchWidthOrHeight,
};

/// The root of a UI: lays out a reference layout (480 × 800 by default) scaled to the window,
/// drawn after the 3D world in hierarchy order; higher `sortingOrder` canvases draw on top.
class Canvas : public Component {
public:
    Vector2 referenceResolution{480, 800};
    ScreenMatchMode screenMatchMode = ScreenMatchMode::Expand;
    /// With MatchWidthOrHeight: 0 keeps the reference width across the window, 1 the height.
    float matchWidthOrHeight = 0;
    int sortingOrder = 0;
    /// Takes the player's interface scale (dialogs); pages laid out to the window's edges keep
    /// their fitted scale.
    bool followsUserScale = false;

    /// Window pixels per reference unit for a window of this size (times the player's scale).
    float ScaleFor(Vector2 screen) const;
    /// The player's interface scale over the fitted scale of canvases that follow it, 1..2.
    /// A larger scale stops where the layout would be smaller than kMinScaledLayout.
    static void SetUserScale(float scale);
    static constexpr Vector2 kMinScaledLayout{440, 760};
    static float userScale() { return userScale_; }
    /// Size of the canvas in reference units for a window of this size (the root rectangle).
    Vector2 LayoutSizeFor(Vector2 screen) const;
    /// The scale of the last layout pass.
    float scaleFactor() const { return scaleFactor_; }

    void OnEnable() override;
    void OnDisable() override;

private:
    friend class UiSystem;
    float scaleFactor_ = 1;
    static inline float userScale_ = 1;
};

}  // namespace engine
