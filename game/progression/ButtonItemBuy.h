#pragma once

#include <string>

#include "engine/core/Component.h"

namespace game {

/// A run-start item button ("headStart" or "scoreBooster") on the run HUD.
class ButtonItemBuy : public engine::Component {
public:
    std::string codeItem;

    /// The press. During the first-run guide the head start's press at the guide's last step
    /// finishes the guide; spending the item comes with the power-ups' bought uses.
    void ClickButton();
    /// Hides the guide and asks the main page for the mission and challenge panels.
    void RemoveGuide();
};

}  // namespace game
