#pragma once

namespace game {

/// Playback speed of a started clip: factor × speedMore + speedAdd, replaced by maxSpeed when it
/// is above it (a maxSpeed of −1 sets no cap). The hero and the chaser start clips by this rule.
inline float ClipSpeed(float factor, float speedMore, float speedAdd, float maxSpeed) {
    const float speed = factor * speedMore + speedAdd;
    return maxSpeed != -1 && speed > maxSpeed ? maxSpeed : speed;
}

}  // namespace game
