#pragma once

#include "engine/core/Ref.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Signal.h"

namespace engine {

/// A horizontal slider: pressing or dragging sets the value from the pointer's position; the
/// fill rectangle stretches and the handle follows.
class Slider : public Selectable, public IDragHandler {
public:
    Signal<float> onValueChanged;
    float minValue = 0;
    float maxValue = 1;
    bool wholeNumbers = false;

    float value() const { return value_; }
    /// Clamped to the range (and rounded with `wholeNumbers`); tells listeners if it changed.
    void SetValue(float v);
    void SetValueWithoutNotify(float v);
    /// 0..1 along the range.
    float normalizedValue() const;

    /// The fill stretches from its parent's left edge; the handle's anchors move along its parent.
    void SetFillRect(RectTransform* fill);
    void SetHandleRect(RectTransform* handle);

    void OnEnable() override;
    void OnPointerDown(const PointerEventData& e) override;
    void OnDrag(const PointerEventData& e) override;

private:
    bool Set(float v);
    void SetFromPointer(Vector2 position);
    void UpdateVisuals();

    Ref<RectTransform> fill_, handle_;
    float value_ = 0;
};

}  // namespace engine
