#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace game {

class PageMainGame;

/// The window losing focus pauses a run (the pause dialog opens, as with its button) and mutes
/// the sound, each when the player's settings allow (both do by default). Focus coming back
/// gives the sound back but leaves the run paused until the player resumes it. A run that goes on
/// while the window is still away (a resume countdown that was already running) pauses again.
class FocusPause : public engine::Component {
public:
    engine::Ref<PageMainGame> page;

    void OnFocusLost();
    void OnFocusGained();
    void Update() override;
    void OnDestroy() override;

private:
    void PauseIfRunning();
    bool mutedByFocus_ = false;
    bool pauseWhileAway_ = false;
};

}  // namespace game
