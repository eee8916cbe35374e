#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "game/state/GameTypes.h"

namespace game {

class PageMainGame;

/// Unplugging the pad a run is played with opens the pause dialog, so the hero does not run
/// on without a player; the run goes on through the dialog's own countdown, with any device.
class PadUnplugPause : public engine::Component {
public:
    engine::Ref<PageMainGame> page;

    /// Whether the loss of the pad in use pauses: only in play, with nothing open and the
    /// game not already stopped.
    static bool Pauses(StatusGame status, bool dialogOpen, bool stopped);

    void Update() override;
};

}  // namespace game
