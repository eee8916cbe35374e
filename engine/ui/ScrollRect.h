#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/ui/PointerHandlers.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Signal.h"

namespace engine {

/// A scroll view, vertical unless `horizontal`: dragging moves the content inside the viewport
/// (its own rectangle unless set), which clips it; the content stops at its ends and glides on
/// after a flick.
class ScrollRect : public Component, public IDragHandler {
public:
    bool inertia = true;
    /// Scrolls left and right instead of up and down (a row of thumbnails).
    bool horizontal = false;
    /// Fraction of the glide speed left after one second.
    float decelerationRate = 0.135f;
    Signal<float> onValueChanged;  ///< the normalised position along the scrolling axis

    RectTransform* content() const { return content_.get(); }
    void SetContent(RectTransform* content) { content_ = content; }
    RectTransform* viewport() const;
    void SetViewport(RectTransform* viewport);

    /// 1 at the top, 0 at the bottom.
    float verticalNormalizedPosition();
    void SetVerticalNormalizedPosition(float position);
    /// 0 with the content's left edge in view, 1 with its right edge.
    float horizontalNormalizedPosition();
    void SetHorizontalNormalizedPosition(float position);
    /// Moves the content down (horizontal: right) by window pixels, within its ends.
    void ScrollBy(float pixels);
    float velocity() const { return velocity_; }
    void StopMovement() { velocity_ = 0; }

    void Awake() override;
    void LateUpdate() override;
    void OnBeginDrag(const PointerEventData& e) override;
    void OnDrag(const PointerEventData& e) override;
    void OnEndDrag(const PointerEventData& e) override;

private:
    bool Ready();
    float MoveContentTop(float newTop);
    float MoveContentLeft(float newLeft);
    /// Moves the content along the scrolling axis by window pixels; returns the move made.
    float MoveAlong(float pixels);

    Ref<RectTransform> content_, viewport_;
    bool dragging_ = false;
    float dragPixels_ = 0;  // moved by drags since the last update
    float velocity_ = 0;    // window pixels per second, down (horizontal: right) positive
};

}  // namespace engine
