/*
 * Resolves anchors, pivot, size delta and anchored position into window rectangles, one node at a
 * time. Layout takes the parent's frame, places this node in it, stores the results and returns
 * the frame its children need, so a parent has to be laid out before them. Setters only mark the
 * node dirty; the rectangles keep their old values until Layout or SetFrame runs.
 */
#include "engine/ui/RectTransform.h"

#include <algorithm>

#include "engine/core/GameObject.h"

namespace engine {

UiRect UiRect::Intersect(const UiRect& o) const {
    const float x0 = std::max(x, o.x), y0 = std::max(y, o.y);
    const float x1 = std::min(x + width, o.x + o.width), y1 = std::min(y + height, o.y + o.height);
    // Rectangles that don't overlap give zero size, not a negative one: spans 0..10 and 20..30
    // give x 20, width 0.
    return {x0, y0, std::max(0.0f, x1 - x0), std::max(0.0f, y1 - y0)};
}

void RectTransform::SetAnchoredPosition(Vector2 p) {
    anchoredPosition_ = p;
    // Makes Layout keep this value even if the transform's local position was changed too.
    anchoredSet_ = true;
    dirty_ = true;
}

bool RectTransform::NeedsLayout() const {
    const Transform& t = transform();
    return dirty_ || t.localPosition() != writtenLocal_ || t.localScale() != laidScale_;
}

void RectTransform::Place(Vector2 anchor, Vector2 anchoredPosition, Vector2 size) {
    SetAnchors(anchor, anchor);
    SetAnchoredPosition(anchoredPosition);
    SetSizeDelta(size);
}

void RectTransform::Stretch(Vector2 insetMin, Vector2 insetMax) {
    SetAnchors({0, 0}, {1, 1});
    SetPivot({0.5f, 0.5f});
    // Insets of 10 and 20 in a parent 100 wide give a size delta of -30 and an offset of -5, so
    // the rectangle runs from 10 to 80.
    SetSizeDelta(-(insetMin + insetMax));
    SetAnchoredPosition((insetMin - insetMax) * 0.5f);
}

namespace {

// Maps a point of a frame's local space (reference units, y up, pivot at the origin) to the window.
Vector2 ToScreen(const RectTransform::Frame& f, Vector2 local, bool withScale) {
    const Vector2 s = withScale ? f.scale * f.canvasScale : Vector2(f.canvasScale);
    return {f.pivotOnScreen.x + local.x * s.x, f.pivotOnScreen.y - local.y * s.y};
}

UiRect RectOf(const RectTransform::Frame& f, bool withScale) {
    const Vector2 a = ToScreen(f, -f.pivot * f.size, withScale);
    const Vector2 b = ToScreen(f, (Vector2(1) - f.pivot) * f.size, withScale);
    // A negative scale swaps the two corners, hence the minimum and the absolute size.
    return {std::min(a.x, b.x), std::min(a.y, b.y), std::abs(b.x - a.x), std::abs(b.y - a.y)};
}

}  // namespace

void RectTransform::SetFrame(const Frame& f) {
    size_ = f.size;
    pivotOnScreen_ = f.pivotOnScreen;
    relativeScale_ = f.scale;
    canvasScale_ = f.canvasScale;
    worldRect_ = RectOf(f, true);
    unscaledRect_ = RectOf(f, false);
}

RectTransform::Frame RectTransform::Layout(const Frame& parent) {
    const Vector2 parentMin = -parent.pivot * parent.size;
    const Vector2 span = anchorMax_ - anchorMin_;
    const Vector2 size = parent.size * span + sizeDelta_;
    // The anchored position is measured from here: the point at the pivot's fraction of the anchor
    // span.
    const Vector2 reference = parentMin + parent.size * (anchorMin_ + span * pivot_);

    Transform& t = transform();
    const Vector3 local = t.localPosition();
    if (!anchoredSet_ && local != writtenLocal_) {
        anchoredPosition_ = Vector2(local) - reference;  // moved through the transform
    }
    anchoredSet_ = false;
    writtenLocal_ = Vector3(reference + anchoredPosition_, local.z);
    if (writtenLocal_ != local)
        t.SetLocalPosition(writtenLocal_);

    Frame f;
    f.pivotOnScreen = ToScreen(parent, Vector2(writtenLocal_), true);
    f.size = size;
    f.pivot = pivot_;
    laidScale_ = t.localScale();
    dirty_ = false;
    f.scale = parent.scale * Vector2(laidScale_);
    f.canvasScale = parent.canvasScale;
    SetFrame(f);
    return f;
}

}  // namespace engine
