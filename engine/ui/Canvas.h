#pragma once

#include "engine/core/Component.h"
#include "engine/core/MathTypes.h"

namespace engine {

/// The root of a UI: lays out a reference layout (480 × 800 by default) scaled to the window,
/// drawn after the 3D world in hierarchy order; higher `sortingOrder` canvases draw on top.
class Canvas : public Component {
public:
    Vector2 referenceResolution{480, 800};
    /// 0 keeps the reference width across the window, 1 the height; between blends the two.
    float matchWidthOrHeight = 0;
    int sortingOrder = 0;

    /// Window pixels per reference unit for a window of this size.
    float ScaleFor(Vector2 screen) const;
    /// The scale of the last layout pass.
    float scaleFactor() const { return scaleFactor_; }

    void OnEnable() override;
    void OnDisable() override;

private:
    friend class UiSystem;
    float scaleFactor_ = 1;
};

}  // namespace engine
