/*
 * Reads and sets a clip's time through its playhead, first starting the playhead on the clip if it
 * holds another.
 */
#include "engine/anim/AnimationState.h"

namespace engine {

float AnimationState::time() const {
    return playhead_.time();
}

void AnimationState::SetTime(float seconds) {
    if (playhead_.clip() != clip_)
        playhead_.Start(clip_, 0, wrapMode == WrapMode::loop);
    playhead_.SetTime(seconds);
}

float AnimationState::normalizedTime() const {
    const float len = length();
    // A clip of zero length reports 0 instead of dividing by zero.
    return len > 0 ? time() / len : 0;
}

}  // namespace engine
