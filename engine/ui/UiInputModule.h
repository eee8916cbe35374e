#pragma once

#include "engine/core/Component.h"

namespace engine {

/// Feeds the platform's pointers, typed text and editing keys to the scene's UI each frame, before
/// the game's own updates, and turns text input on while an input field has focus.
class UiInputModule : public Component {
public:
    int ExecutionOrder() const override { return -500; }
    void Update() override;
};

}  // namespace engine
