#pragma once

#include "engine/core/Component.h"
#include "game/state/GameTypes.h"

namespace game {

/// The hero of the run: lanes, jumps, rolls, falls and its animation.
class HeroController : public engine::Component {
public:
    StatusHero statusHero = StatusHero::idle;

    /// Takes off every item in use.
    void ResetItemUse();
    /// Puts the hero back on the centre lane, running.
    void ReStart();
};

}  // namespace game
