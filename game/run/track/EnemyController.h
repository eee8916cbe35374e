#pragma once

#include "engine/core/Component.h"

namespace game {

/// The chaser that follows the hero.
class EnemyController : public engine::Component {
public:
    /// Starts the chaser again behind the hero; firstStart for the start of a run.
    void ReStart(bool firstStart);
};

}  // namespace game
