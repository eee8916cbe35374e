#pragma once

#include "engine/core/Component.h"

namespace content {

/// For the built-in player and --skip-guide: the first-run guide is skipped in memory only (as
/// an online race does), since its last step waits for a button the player never presses.
/// Created after the start-up loader, so it acts on the loaded value.
class SkipGuide : public engine::Component {
public:
    void Awake() override;
};

}  // namespace content
