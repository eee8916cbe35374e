#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/PointerHandlers.h"

namespace engine {

/// Base of the controls: interactable flag and the normal / pressed / disabled tint of its
/// target graphic (the graphic on its own object unless set).
class Selectable : public Component, public IPointerDownHandler, public IPointerUpHandler {
public:
    Color normalColor{1, 1, 1, 1};
    Color pressedColor{0.78f, 0.78f, 0.78f, 1};
    Color disabledColor{0.78f, 0.78f, 0.78f, 0.5f};

    bool interactable() const { return interactable_; }
    void SetInteractable(bool on);
    bool isPressed() const { return pressed_; }
    Graphic* targetGraphic() const;
    void SetTargetGraphic(Graphic* g);

    void OnEnable() override { ApplyTint(); }
    void OnDisable() override;
    void OnPointerDown(const PointerEventData& e) override;
    void OnPointerUp(const PointerEventData& e) override;

protected:
    /// Refreshes the target graphic's tint from the state.
    void ApplyTint();
    /// Interactable and enabled: presses do something.
    bool IsInteractive() const { return interactable_ && isActiveAndEnabled(); }

private:
    Ref<Graphic> target_;
    bool interactable_ = true;
    bool pressed_ = false;
};

}  // namespace engine
