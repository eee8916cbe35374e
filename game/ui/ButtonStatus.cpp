/*
 * Switches a button between its two looks and its ability to take presses, all through Apply. Any
 * of the widgets may be absent; the rest are still updated, and the remembered state changes
 * regardless.
 */
#include "game/ui/ButtonStatus.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"

namespace game {

void ButtonStatus::Enable() {
    Apply(true);
}

void ButtonStatus::Disable() {
    Apply(false);
}

void ButtonStatus::Apply(bool on) {
    enabled_ = on;
    if (auto* button = gameObject().GetComponent<engine::Selectable>())
        button->SetInteractable(on);
    if (myBackground)
        myBackground->SetColor(on ? enableColorBackground : disableColorBackground);
    // Text and icon share one colour, so they change together.
    const engine::Color& ink = on ? enableColorText : disableColorText;
    if (myText)
        myText->SetColor(ink);
    if (myIcon)
        myIcon->SetColor(ink);
}

}  // namespace game
