#pragma once

#include "engine/core/Ref.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Signal.h"

namespace engine {

/// An on/off control: a click flips it; its check graphic shows while on.
class Toggle : public Selectable, public IPointerClickHandler {
public:
    Signal<bool> onValueChanged;

    bool isOn() const { return isOn_; }
    void SetIsOn(bool on);
    void SetIsOnWithoutNotify(bool on);
    void SetCheckGraphic(Graphic* g);

    void OnEnable() override;
    void OnPointerClick(const PointerEventData& e) override;

private:
    void ShowCheck();
    Ref<Graphic> check_;
    bool isOn_ = false;
};

}  // namespace engine
