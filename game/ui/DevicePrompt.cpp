/*
 * Chooses each frame which key cap or pad button to show, and redraws only when the choice
 * changes. LateUpdate takes the action from the guide or the fixed field, LookFor turns it and the
 * last used device into a look, and Show applies that and remembers it for the next comparison.
 */
#include "game/ui/DevicePrompt.h"

#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/state/Modules.h"

namespace game {

std::optional<PromptAction> DevicePrompt::GuideAction(int stepGuide) {
    switch (stepGuide) {
        case 0:
            return PromptAction::left;
        case 1:
            return PromptAction::right;
        case 2:
            return PromptAction::jump;
        case 3:
            return PromptAction::roll;
        case 4:
            return PromptAction::board;
        default:
            return std::nullopt;  // the hoverbike is the on-screen button's
    }
}

DevicePrompt::Look DevicePrompt::LookFor(engine::InputDevice device, PromptAction action) {
    switch (device) {
        case engine::InputDevice::keyboard:
            return {Kind::key, PromptKeys::Label(PromptKeys::Scancode(action))};
        case engine::InputDevice::gamepad:
            return {Kind::pad, ""};
        case engine::InputDevice::pointer:
            break;
    }
    return {};
}

void DevicePrompt::LateUpdate() {
    std::optional<PromptAction> wanted = action;
    if (followsGuide)
        wanted = Modules::GuideActive() ? GuideAction(Modules::stepGuide) : std::nullopt;
    const Look look = wanted ? LookFor(engine::Input::lastDevice(), *wanted) : Look{};
    // The action is compared as well as the look, because pad looks all have an empty text: going
    // from jump to roll on a pad changes only the action.
    const PromptAction shownAction = wanted.value_or(action);
    // Pictures and text are only touched on a change, so a steady prompt costs no re-layout.
    if (applied_ && look == shown_ && shownAction == shownAction_)
        return;
    Show(look, shownAction);
}

void DevicePrompt::Show(const Look& look, PromptAction shownAction) {
    // Until this is set LateUpdate draws regardless, since an empty first look would equal the
    // default shown_ and leave the widgets as they were laid out.
    applied_ = true;
    shown_ = look;
    shownAction_ = shownAction;
    if (glyph) {
        // For Kind::none the picture is just switched off and keeps its old sprite.
        glyph->SetEnabled(look.kind != Kind::none);
        if (look.kind == Kind::key)
            glyph->SetSprite(keyCap);
        else if (look.kind == Kind::pad)
            glyph->SetSprite(padButtons[static_cast<std::size_t>(shownAction)]);
    }
    if (label) {
        label->SetEnabled(look.kind == Kind::key);
        label->SetText(look.text);
        // Short labels large; "Space" and the like smaller, to stay on the cap.
        const std::size_t length = look.text.size();
        // At the default size of 28, up to three bytes of text give 28, "Space" gives 28 * 3 / 5 =
        // 16, and longer names give 14.
        label->SetFontSize(length <= 3 ? fontSize : (length <= 5 ? fontSize * 3 / 5 : fontSize / 2));
    }
}

}  // namespace game
