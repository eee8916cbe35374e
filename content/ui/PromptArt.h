#pragma once

#include <string>

#include "engine/core/MathTypes.h"
#include "engine/ui/Sprite.h"
#include "game/ui/PromptKeys.h"

namespace engine {
class GameObject;
}  // namespace engine

namespace content {

/// Input prompts drawn in code: a blank key cap (its name is written over it) and the pad's
/// buttons: the d-pad with one arm lit for the moves, the A and B face buttons.
struct PromptArt {
    static engine::Sprite KeyCap();
    static engine::Sprite PadButton(game::PromptAction action);
};

/// A prompt of the device last used, side × side, for a fixed action or for the guide's step.
engine::GameObject* AddDevicePrompt(engine::GameObject* parent, const std::string& name,
                                    engine::Vector2 position, float side,
                                    game::PromptAction action, bool followsGuide);

}  // namespace content
