/*
 * Keeps an on/off value and mirrors it in the enabled state of an optional check graphic.
 */
#include "engine/ui/Toggle.h"

namespace engine {

void Toggle::SetIsOn(bool on) {
    // Without this, a listener passing its received value back to SetIsOn would recurse.
    if (on == isOn_)
        return;
    SetIsOnWithoutNotify(on);
    onValueChanged.Invoke(isOn_);
}

void Toggle::SetIsOnWithoutNotify(bool on) {
    isOn_ = on;
    ShowCheck();
}

void Toggle::SetCheckGraphic(Graphic* g) {
    check_ = g;
    ShowCheck();
}

void Toggle::OnEnable() {
    Selectable::OnEnable();
    ShowCheck();
}

void Toggle::OnPointerClick(const PointerEventData&) {
    if (IsInteractive())
        SetIsOn(!isOn_);
}

void Toggle::ShowCheck() {
    if (Graphic* g = check_.get())
        g->SetEnabled(isOn_);
}

}  // namespace engine
