#include "game/ui/FocusPause.h"

#include "engine/core/Time.h"
#include "engine/platform/DesktopSettings.h"
#include "engine/platform/Input.h"
#include "game/state/Modules.h"
#include "game/state/SoundLevels.h"
#include "game/ui/PageMainGame.h"

namespace game {

void FocusPause::OnFocusLost() {
    const engine::DesktopSettings settings = engine::DesktopSettings::Read();
    if (settings.muteOnFocusLoss) {
        SoundLevels::SetMuted(true);
        mutedByFocus_ = true;
    }
    pauseWhileAway_ = settings.pauseOnFocusLoss;
    PauseIfRunning();
}

void FocusPause::OnFocusGained() {
    if (mutedByFocus_)
        SoundLevels::SetMuted(false);
    mutedByFocus_ = false;
    pauseWhileAway_ = false;
}

void FocusPause::PauseIfRunning() {
    if (!pauseWhileAway_ || !page || Modules::statusGame != StatusGame::play)
        return;
    // A dialog or stopped time (an advert, the pause itself, its countdown) holds the run now.
    if (engine::Time::timeScale() == 0 || !page->CheckNoMessageShow())
        return;
    page->ButtonPauseGameClick();
}

void FocusPause::Update() {
    if (engine::Input::focusChanged()) {
        if (engine::Input::hasFocus())
            OnFocusGained();
        else
            OnFocusLost();
        return;
    }
    // Still away when a countdown ends or a dialog closes: the run waits again.
    PauseIfRunning();
}

void FocusPause::OnDestroy() {
    OnFocusGained();
}

}  // namespace game
