#pragma once

#include "engine/ui/Selectable.h"
#include "engine/ui/Signal.h"

namespace engine {

/// A control that calls `onClick` when pressed and released on it while interactable.
class Button : public Selectable, public IPointerClickHandler {
public:
    Signal<> onClick;
    void OnPointerClick(const PointerEventData& e) override;
};

}  // namespace engine
