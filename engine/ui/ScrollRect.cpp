/*
 * Moves a content rectangle inside a viewport by drag, glide, pixel offset or normalised position.
 * Each of these ends in MoveContentTop or MoveContentLeft, which clamp to the ends, convert window
 * pixels to reference units and notify listeners. Callers go through Ready first, since the moves
 * start from the rectangles of the last layout. OnDrag adds up the distance moved and LateUpdate
 * turns it into the velocity that carries the content on after the drag.
 */
#include "engine/ui/ScrollRect.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/UiSystem.h"

namespace engine {

void ScrollRect::Awake() {
    // A viewport set earlier got its mask in SetViewport; otherwise this object is the viewport
    // and needs one.
    if (!viewport_ && !gameObject().GetComponent<RectMask2D>()) {
        gameObject().AddComponent<RectMask2D>();
    }
}

RectTransform* ScrollRect::viewport() const {
    if (RectTransform* v = viewport_.get())
        return v;
    return gameObject().GetComponent<RectTransform>();
}

void ScrollRect::SetViewport(RectTransform* v) {
    viewport_ = v;
    if (v && !v->gameObject().GetComponent<RectMask2D>())
        v->gameObject().AddComponent<RectMask2D>();
}

bool ScrollRect::Ready() {
    if (!content_ || !viewport())
        return false;
    scene().Service<UiSystem>().Layout();  // rectangles as they are now
    return true;
}

// Puts the content's top edge at newTop (window pixels) within its ends; returns the move made.
float ScrollRect::MoveContentTop(float newTop) {
    RectTransform& c = *content_;
    const UiRect& cr = c.worldRect();
    const UiRect& vr = viewport()->worldRect();
    // Taller content may rise until the bottom edges meet: a viewport at y 100, 200 high, with
    // content 500 high allows tops from -200 to 100. Shorter content stays at the viewport's top,
    // as both bounds are then equal.
    const float lowest = vr.y + std::min(0.0f, vr.height - cr.height);
    const float top = std::clamp(newTop, lowest, vr.y);
    // Taken as a value before listeners run, because cr refers to the live rectangle, which a new
    // layout can change.
    const float moved = top - cr.y;
    const float unitsPerPixel = 1.0f / (c.canvasScale() * std::max(1e-6f, c.relativeScale().y));
    if (moved != 0) {
        // Window y grows down while anchored y grows up, hence the minus; MoveContentLeft adds
        // instead.
        c.SetAnchoredPosition(c.anchoredPosition() - Vector2(0, moved * unitsPerPixel));
        onValueChanged.Invoke(verticalNormalizedPosition());
    }
    return moved;
}

// Puts the content's left edge at newLeft (window pixels) within its ends; returns the move made.
float ScrollRect::MoveContentLeft(float newLeft) {
    RectTransform& c = *content_;
    const UiRect& cr = c.worldRect();
    const UiRect& vr = viewport()->worldRect();
    const float leftmost = vr.x + std::min(0.0f, vr.width - cr.width);
    const float left = std::clamp(newLeft, leftmost, vr.x);
    const float moved = left - cr.x;
    const float unitsPerPixel = 1.0f / (c.canvasScale() * std::max(1e-6f, c.relativeScale().x));
    if (moved != 0) {
        c.SetAnchoredPosition(c.anchoredPosition() + Vector2(moved * unitsPerPixel, 0));
        onValueChanged.Invoke(horizontalNormalizedPosition());
    }
    return moved;
}

float ScrollRect::MoveAlong(float pixels) {
    return horizontal ? MoveContentLeft(content_->worldRect().x + pixels)
                      : MoveContentTop(content_->worldRect().y + pixels);
}

void ScrollRect::ScrollBy(float pixels) {
    // A NaN would pass through the clamp and end up in the anchored position.
    if (!Ready() || !std::isfinite(pixels))
        return;
    MoveAlong(pixels);
}

float ScrollRect::horizontalNormalizedPosition() {
    if (!Ready())
        return 0;
    const UiRect& cr = content_->worldRect();
    const UiRect& vr = viewport()->worldRect();
    const float range = cr.width - vr.width;
    if (range <= 0)
        return 0;
    return std::clamp((vr.x - cr.x) / range, 0.0f, 1.0f);
}

void ScrollRect::SetHorizontalNormalizedPosition(float position) {
    if (!Ready() || !std::isfinite(position))
        return;
    const float range = std::max(0.0f, content_->worldRect().width - viewport()->worldRect().width);
    MoveContentLeft(viewport()->worldRect().x - std::clamp(position, 0.0f, 1.0f) * range);
}

float ScrollRect::verticalNormalizedPosition() {
    if (!Ready())
        return 1;
    const UiRect& cr = content_->worldRect();
    const UiRect& vr = viewport()->worldRect();
    const float range = cr.height - vr.height;
    if (range <= 0)
        return 1;
    // With a range of 300 and the content's top 100 pixels above the viewport's, this is 1 -
    // 100/300, about 0.67.
    return std::clamp(1 - (vr.y - cr.y) / range, 0.0f, 1.0f);
}

void ScrollRect::SetVerticalNormalizedPosition(float position) {
    if (!Ready() || !std::isfinite(position))
        return;
    const float range =
        std::max(0.0f, content_->worldRect().height - viewport()->worldRect().height);
    MoveContentTop(viewport()->worldRect().y - (1 - std::clamp(position, 0.0f, 1.0f)) * range);
}

void ScrollRect::OnBeginDrag(const PointerEventData&) {
    dragging_ = true;
    velocity_ = 0;
    dragPixels_ = 0;
}

void ScrollRect::OnDrag(const PointerEventData& e) {
    if (!Ready())
        return;
    // Counts the distance really moved, so pulling against an end builds up no speed.
    dragPixels_ += MoveAlong(horizontal ? e.delta.x : e.delta.y);
}

void ScrollRect::OnEndDrag(const PointerEventData&) {
    dragging_ = false;
}

void ScrollRect::LateUpdate() {
    const float dt = Time::unscaledDeltaTime();
    if (dt <= 0)
        return;
    if (dragging_) {
        // Moves the velocity part of the way to this frame's speed: 10 pixels in 0.02 s is 500 per
        // second, and a share of 0.2 takes it from 0 to 100. The cap stops long frames from
        // overshooting.
        velocity_ += (dragPixels_ / dt - velocity_) * std::min(1.0f, dt * 10);
        dragPixels_ = 0;
        return;
    }
    if (!inertia || std::abs(velocity_) < 1) {
        velocity_ = 0;
        return;
    }
    if (!Ready())
        return;
    const float want = velocity_ * dt;
    const float moved = MoveAlong(want);
    // Covering less than half the wanted distance means an end was hit, so the glide stops. The
    // power of dt makes the slowdown independent of frame rate.
    velocity_ =
        std::abs(moved) < std::abs(want) * 0.5f ? 0 : velocity_ * std::pow(decelerationRate, dt);
}

}  // namespace engine
