/*
 * Passes a click on to onClick's listeners while the control is interactive.
 */
#include "engine/ui/Button.h"

namespace engine {

void Button::OnPointerClick(const PointerEventData&) {
    if (IsInteractive())
        onClick.Invoke();
}

}  // namespace engine
