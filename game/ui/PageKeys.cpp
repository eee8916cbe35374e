/*
 * Turns keys, pad buttons and the left stick into the swipes and taps that the main page
 * understands. Update reads the devices into a Command, ActionFor decides what that command means
 * in the present game status, and Apply carries it out on the page. The stick passes through a
 * latch, so one push gives one command however long it is held.
 */
#include "game/ui/PageKeys.h"

#include <cmath>

#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/platform/Input.h"
#include "engine/ui/UiSystem.h"
#include "game/state/Modules.h"
#include "game/ui/KeyBindings.h"
#include "game/ui/PageMainGame.h"

namespace game {

using engine::GamepadButton;
using engine::Input;
using engine::Key;

// The same press can mean different things: primary starts the game in the menu but is a double
// tap in play, while confirm does nothing in play. Any other status ignores all commands.
PageKeys::Action PageKeys::ActionFor(Command command, StatusGame status) {
    if (status == StatusGame::menu)
        return command == Command::primary || command == Command::confirm ? Action::play
                                                                          : Action::none;
    if (status != StatusGame::play)
        return Action::none;
    switch (command) {
        case Command::left:
            return Action::left;
        case Command::right:
            return Action::right;
        case Command::up:
            return Action::up;
        case Command::down:
            return Action::down;
        case Command::primary:
            return Action::doubleTap;
        default:
            return Action::none;
    }
}

PageKeys::Command PageKeys::StickCommand(float x, float y) const {
    if (std::abs(x) <= stickPush && std::abs(y) <= stickPush)
        return Command::none;
    // The stronger axis wins and a tie goes sideways, so a push of x = y beyond the threshold
    // gives right. Positive y is down.
    if (std::abs(x) >= std::abs(y))
        return x > 0 ? Command::right : Command::left;
    return y > 0 ? Command::down : Command::up;
}

PageKeys::Command PageKeys::ReadStick(float x, float y) {
    // After a command, both axes must fall below stickRearm before another can fire. The frame
    // that re-arms the stick still gives none.
    if (!stickArmed_) {
        if (std::abs(x) < stickRearm && std::abs(y) < stickRearm)
            stickArmed_ = true;
        return Command::none;
    }
    const Command command = StickCommand(x, y);
    if (command != Command::none)
        stickArmed_ = false;
    return command;
}

void PageKeys::Update() {
    // The stick is followed even while nothing may act, so a push held over a dialog does not
    // fire the moment it closes.
    const Command stick = ReadStick(Input::GetAxis(engine::GamepadAxis::LeftX),
                                    Input::GetAxis(engine::GamepadAxis::LeftY));
    // Apply uses page without testing it, so this check has to stay ahead of every call.
    if (!page || engine::Time::timeScale() == 0 || !page->CheckNoMessageShow())
        return;
    if (const auto* ui = scene().FindService<engine::UiSystem>(); ui && ui->wantsTextInput())
        return;
    const KeyBindings& keys = KeyBindings::Current();
    auto pad = [](GamepadButton b) { return Input::GetButtonDown(b); };
    // These are separate tests, so one frame can apply several commands in this order. Apply reads
    // the status afresh each time, so a later command is judged by what an earlier one changed.
    if (keys.Pressed(TypeKeyAction::left) || pad(GamepadButton::DpadLeft))
        Apply(Command::left);
    if (keys.Pressed(TypeKeyAction::right) || pad(GamepadButton::DpadRight))
        Apply(Command::right);
    if (keys.Pressed(TypeKeyAction::jump) || pad(GamepadButton::DpadUp))
        Apply(Command::up);
    if (keys.Pressed(TypeKeyAction::roll) || pad(GamepadButton::DpadDown))
        Apply(Command::down);
    if (keys.Pressed(TypeKeyAction::board) || pad(GamepadButton::A))
        Apply(Command::primary);
    if (Input::GetKeyDown(Key::Return) || pad(GamepadButton::Start))
        Apply(Command::confirm);
    // Needs no test of its own, since Command::none maps to no action in every status.
    Apply(stick);
}

void PageKeys::Apply(Command command) {
    switch (ActionFor(command, Modules::statusGame)) {
        case Action::left:
            page->KeySwipe("left");
            break;
        case Action::right:
            page->KeySwipe("right");
            break;
        case Action::up:
            page->KeySwipe("up");
            break;
        case Action::down:
            page->KeySwipe("down");
            break;
        case Action::doubleTap:
            page->DoubleTap();
            break;
        case Action::play:
            // Only from the menu itself, not from a page shown over it.
            if (page->containUIMenu && page->containUIMenu->activeInHierarchy())
                page->ClickPlayGame(true);
            break;
        case Action::none:
            break;
    }
}

}  // namespace game
