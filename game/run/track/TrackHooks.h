#pragma once

#include <functional>

namespace game {

/// Calls the track makes into the hero and the dialogs, which the game's wiring installs. An
/// empty entry does nothing (or reads as 0).
struct TrackHooks {
    /// `HeroController.GetGroundNear` of the hero of the run.
    std::function<float()> groundNear;
    /// `Modules.ShowMessageBonusRoad` of the dialogs: the bonus-road banner of a type.
    std::function<void(int type)> showMessageBonusRoad;
};

}  // namespace game
