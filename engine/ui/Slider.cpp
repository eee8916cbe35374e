/*
 * Maps a pointer position along a track to a value in a range and shows it through the anchors of
 * the fill and the handle. Presses and drags go through SetFromPointer to SetValue. Both setters
 * share Set, which limits, stores and displays the value; only SetValue notifies listeners.
 */
#include "engine/ui/Slider.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"

namespace engine {

float Slider::normalizedValue() const {
    // An empty or reversed range gives 0, which also avoids dividing by zero.
    return maxValue > minValue ? (value_ - minValue) / (maxValue - minValue) : 0.0f;
}

bool Slider::Set(float v) {
    if (!std::isfinite(v))
        v = minValue;
    // std::clamp needs its bounds in order, and the public limits may be reversed.
    const float lo = std::min(minValue, maxValue), hi = std::max(minValue, maxValue);
    v = std::clamp(v, lo, hi);
    if (wholeNumbers)
        v = std::round(v);
    const bool changed = v != value_;
    value_ = v;
    // Runs even for an unchanged value, since the limits may have moved.
    UpdateVisuals();
    return changed;
}

void Slider::SetValue(float v) {
    if (Set(v))
        onValueChanged.Invoke(value_);
}

void Slider::SetValueWithoutNotify(float v) {
    Set(v);
}

void Slider::SetFillRect(RectTransform* fill) {
    fill_ = fill;
    UpdateVisuals();
}

void Slider::SetHandleRect(RectTransform* handle) {
    handle_ = handle;
    UpdateVisuals();
}

void Slider::OnEnable() {
    Selectable::OnEnable();
    UpdateVisuals();
}

void Slider::OnPointerDown(const PointerEventData& e) {
    Selectable::OnPointerDown(e);
    SetFromPointer(e.position);
}

void Slider::OnDrag(const PointerEventData& e) {
    SetFromPointer(e.position);
}

void Slider::SetFromPointer(Vector2 position) {
    if (!IsInteractive())
        return;
    // The track is the fill's parent (the fill area), else the slider itself.
    const RectTransform* track = gameObject().GetComponent<RectTransform>();
    if (RectTransform* fill = fill_.get()) {
        if (Transform* parent = fill->transform().parent()) {
            if (auto* rt = parent->gameObject().GetComponent<RectTransform>())
                track = rt;
        }
    }
    if (!track || track->worldRect().width <= 0)
        return;
    const UiRect& r = track->worldRect();
    // On a track at x 100, 200 wide, a pointer at 150 gives 0.25; in a range of 0 to 10 that is
    // 2.5, or 3 with wholeNumbers.
    const float t = std::clamp((position.x - r.x) / r.width, 0.0f, 1.0f);
    SetValue(minValue + (maxValue - minValue) * t);
}

void Slider::UpdateVisuals() {
    const float t = normalizedValue();
    if (RectTransform* fill = fill_.get()) {
        // With no size delta the fill covers exactly the share t of its parent's width.
        fill->SetAnchors({0, 0}, {t, 1});
        fill->SetSizeDelta({0, 0});
        fill->SetAnchoredPosition({0, 0});
    }
    if (RectTransform* handle = handle_.get()) {
        // Equal x anchors leave the handle's width to its size delta.
        handle->SetAnchors({t, 0}, {t, 1});
        handle->SetAnchoredPosition({0, 0});
    }
}

}  // namespace engine
