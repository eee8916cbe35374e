/*
 * Answers clock queries from the state installed by Use, falling back to one idle state shared by
 * the whole process. The setters write through the same path, so a time scale set while nothing is
 * installed lands in the idle state and stays there.
 */
#include "engine/core/Time.h"

#include <algorithm>

namespace engine {

Time::State* Time::active_ = nullptr;

Time::State& Time::state() {
    static State idle;
    return active_ ? *active_ : idle;
}

void Time::Use(State* state) {
    active_ = state;
}

float Time::deltaTime() {
    return state().inFixedStep ? state().fixedDeltaTime : state().deltaTime;
}
float Time::unscaledDeltaTime() {
    return state().unscaledDeltaTime;
}
// Follows the fixed clock inside a fixed step, so it agrees there with deltaTime.
double Time::time() {
    return state().inFixedStep ? state().fixedTime : state().time;
}
double Time::unscaledTime() {
    return state().unscaledTime;
}
double Time::realtimeSinceStartup() {
    return state().realtime;
}
float Time::fixedDeltaTime() {
    return state().fixedDeltaTime;
}
void Time::SetFixedDeltaTime(float seconds) {
    // Zero and negative steps become 0.0001 s.
    state().fixedDeltaTime = std::max(seconds, 1e-4f);
}
float Time::timeScale() {
    return state().timeScale;
}
void Time::SetTimeScale(float scale) {
    state().timeScale = std::max(scale, 0.0f);
}
std::int64_t Time::frameCount() {
    return state().frameCount;
}
float Time::maximumDeltaTime() {
    return state().maximumDeltaTime;
}
bool Time::inFixedTimeStep() {
    return state().inFixedStep;
}

}  // namespace engine
