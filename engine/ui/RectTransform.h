#pragma once

#include "engine/core/Component.h"
#include "engine/core/MathTypes.h"

namespace engine {

/// A rectangle in window pixels: top-left corner and size (y down).
struct UiRect {
    float x = 0, y = 0, width = 0, height = 0;
    bool Contains(Vector2 p) const {
        return p.x >= x && p.x < x + width && p.y >= y && p.y < y + height;
    }
    UiRect Intersect(const UiRect& o) const;
    Vector2 center() const { return {x + width / 2, y + height / 2}; }
};

/// Layout of a UI object inside its parent (Unity-style, y up, units of the canvas's reference
/// layout): anchors, pivot, anchored position and size delta. The transform's local position
/// is kept in step: a local position set from outside (a copy placed "at (x, y, 0)") moves the
/// rectangle there, else the anchored position holds when the parent's size changes.
class RectTransform : public Component {
public:
    Vector2 anchorMin() const { return anchorMin_; }
    Vector2 anchorMax() const { return anchorMax_; }
    void SetAnchors(Vector2 min, Vector2 max) { anchorMin_ = min, anchorMax_ = max, dirty_ = true; }
    Vector2 pivot() const { return pivot_; }
    void SetPivot(Vector2 p) { pivot_ = p, dirty_ = true; }
    /// Pivot position relative to the anchors' reference point.
    Vector2 anchoredPosition() const { return anchoredPosition_; }
    void SetAnchoredPosition(Vector2 p);
    /// Size beyond the anchors' span (the size itself when both anchors coincide).
    Vector2 sizeDelta() const { return sizeDelta_; }
    void SetSizeDelta(Vector2 s) { sizeDelta_ = s, dirty_ = true; }
    /// Point anchors at `anchor` with this size and position (a common one-line setup).
    void Place(Vector2 anchor, Vector2 anchoredPosition, Vector2 size);
    /// Anchors at the parent's corners with offsets (left-bottom and right-top insets).
    void Stretch(Vector2 insetMin = {0, 0}, Vector2 insetMax = {0, 0});

    /// Results of the last layout pass.
    /// Rectangle on screen, in window pixels, with the transforms' scale applied.
    const UiRect& worldRect() const { return worldRect_; }
    /// The same rectangle without the transforms' own scale (what graphics draw into).
    const UiRect& unscaledRect() const { return unscaledRect_; }
    /// Size in reference units.
    Vector2 rectSize() const { return size_; }
    Vector2 pivotOnScreen() const { return pivotOnScreen_; }
    /// Scale of the transforms from the canvas down to here.
    Vector2 relativeScale() const { return relativeScale_; }
    /// Window pixels per reference unit.
    float canvasScale() const { return canvasScale_; }

    /// Computed pose of a node, passed from parent to child during layout.
    struct Frame {
        Vector2 pivotOnScreen;  // window pixels
        Vector2 size;           // reference units
        Vector2 pivot;
        Vector2 scale;  // transforms' scale relative to the canvas
        float canvasScale;
    };
    /// Places this rectangle inside the parent's frame; returns its own frame.
    Frame Layout(const Frame& parent);
    /// Records the frame of an object laid out by someone else (the canvas root).
    void SetFrame(const Frame& frame);
    /// True when its settings or its transform's local position or scale changed since the
    /// last layout, so it (and what lies below it) must be laid out again.
    bool NeedsLayout() const;

private:
    Vector2 anchorMin_{0.5f, 0.5f};
    Vector2 anchorMax_{0.5f, 0.5f};
    Vector2 pivot_{0.5f, 0.5f};
    Vector2 anchoredPosition_{0, 0};
    Vector2 sizeDelta_{100, 100};
    Vector3 writtenLocal_{0, 0, 0};  // the local position layout wrote last
    bool anchoredSet_ = false;
    bool dirty_ = true;
    Vector3 laidScale_{1, 1, 1};  // the transform's local scale at the last layout

    UiRect worldRect_, unscaledRect_;
    Vector2 size_{0, 0};
    Vector2 pivotOnScreen_{0, 0};
    Vector2 relativeScale_{1, 1};
    float canvasScale_ = 1;
};

}  // namespace engine
