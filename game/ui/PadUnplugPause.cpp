/*
 * Presses the page's pause button when the pad in use is lost during a running game.
 */
#include "game/ui/PadUnplugPause.h"

#include "engine/core/Time.h"
#include "engine/platform/Input.h"
#include "game/state/Modules.h"
#include "game/ui/PageMainGame.h"

namespace game {

bool PadUnplugPause::Pauses(StatusGame status, bool dialogOpen, bool stopped) {
    return status == StatusGame::play && !dialogOpen && !stopped;
}

void PadUnplugPause::Update() {
    if (!engine::Input::activePadLost() || !page)
        return;
    // Once the time scale is 0, a loss still reported on later frames asks for nothing more.
    if (Pauses(Modules::statusGame, !page->CheckNoMessageShow(), engine::Time::timeScale() == 0))
        page->ButtonPauseGameClick();
}

}  // namespace game
