#pragma once

#include <string>

#include "engine/ui/Selectable.h"
#include "engine/ui/Signal.h"

namespace engine {

/// A control that calls `onClick` when pressed and released on it while interactable.
class Button : public Selectable, public IPointerClickHandler {
public:
    Signal<> onClick;
    /// What a press calls, named for tools and state dumps ("MessageSetting.ButtonCloseMessage");
    /// the listeners do the calling.
    std::string operation;
    void OnPointerClick(const PointerEventData& e) override;
};

}  // namespace engine
