/*
 * Follows one pointer from press to release, storing its latest position and signalling press,
 * hold and release.
 */
#include "engine/ui/TouchSurface.h"

namespace engine {

void TouchSurface::Update() {
    if (isPressed())
        onHold.Invoke(position_);
}

void TouchSurface::OnDisable() {
    pointer_ = -1;
}

void TouchSurface::OnPointerDown(const PointerEventData& e) {
    if (isPressed())
        return;
    pointer_ = e.pointerId;
    position_ = e.position;
    onPress.Invoke(position_);
}

void TouchSurface::OnPointerMove(const PointerEventData& e) {
    if (e.pointerId == pointer_)
        position_ = e.position;
}

void TouchSurface::OnPointerUp(const PointerEventData& e) {
    if (e.pointerId != pointer_)
        return;
    position_ = e.position;
    // Cleared before the signal, so listeners of onRelease already see isPressed() as false.
    pointer_ = -1;
    onRelease.Invoke(position_);
}

}  // namespace engine
