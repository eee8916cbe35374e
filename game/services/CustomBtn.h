#pragma once

#include "engine/core/Component.h"

namespace game {

/// Share and rate for controls.
class CustomBtn : public engine::Component {
public:
    void Share();
    /// Opens the game's store page (a desktop has no store app for "market://").
    void Rate();
};

}  // namespace game
