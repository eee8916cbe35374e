#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "game/state/GameTypes.h"

namespace game {

class PageMainGame;

/// Keys and game pads for the main page: the bound keys (arrows/WASD unless rebound), the d-pad
/// and the left stick swipe; the board key (Space) or pad A is the double tap in a run and the
/// play tap on the menu (Enter and Start tap play too). Nothing acts while the game is paused, a dialog is open or a text field has focus.
class PageKeys : public engine::Component {
public:
    enum class Command { none, left, right, up, down, primary, confirm };
    enum class Action { none, left, right, up, down, doubleTap, play };

    engine::Ref<PageMainGame> page;
    /// The stick counts as pushed past this and is ready again once back below rearm.
    float stickPush = 0.5f;
    float stickRearm = 0.3f;

    /// What a command does in a state of the game.
    static Action ActionFor(Command command, StatusGame status);
    /// The stick's command for its position (SDL's y grows downwards), or none inside the push.
    Command StickCommand(float x, float y) const;
    /// Follows the stick and returns a command once per push.
    Command ReadStick(float x, float y);

    void Update() override;

private:
    void Apply(Command command);
    bool stickArmed_ = true;
};

}  // namespace game
