/*
 * Keeps a control's interactable and pressed flags and reapplies the matching tint whenever a
 * method here changes them.
 */
#include "engine/ui/Selectable.h"

#include "engine/core/GameObject.h"

namespace engine {

void Selectable::SetInteractable(bool on) {
    interactable_ = on;
    // A control switched off during a press must not stay pressed.
    if (!on)
        pressed_ = false;
    ApplyTint();
}

Graphic* Selectable::targetGraphic() const {
    if (Graphic* g = target_.get())
        return g;
    return gameObject().GetComponent<Graphic>();
}

void Selectable::SetTargetGraphic(Graphic* g) {
    target_ = g;
    ApplyTint();
}

void Selectable::OnDisable() {
    pressed_ = false;
    ApplyTint();
}

void Selectable::OnPointerDown(const PointerEventData&) {
    if (!IsInteractive())
        return;
    pressed_ = true;
    ApplyTint();
}

// Has no IsInteractive test, so a release clears the press in any state.
void Selectable::OnPointerUp(const PointerEventData&) {
    pressed_ = false;
    ApplyTint();
}

void Selectable::ApplyTint() {
    Graphic* g = targetGraphic();
    if (!g)
        return;
    // Disabled wins over pressed.
    g->SetTint(!interactable_ ? disabledColor : pressed_ ? pressedColor : normalColor);
}

}  // namespace engine
