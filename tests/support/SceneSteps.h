#pragma once

#include <chrono>
#include <functional>
#include <thread>

#include "engine/core/Scene.h"
#include "engine/platform/Web.h"

// Frames of 1/60 s for scenes that wait on real sockets: each frame yields a moment so the
// servers on loopback get to answer.
namespace support {

inline void StepOneFrame(engine::Scene& scene) {
    scene.Step(1.0 / 60);
    std::this_thread::sleep_for(std::chrono::microseconds(300));
}

/// Frames until `done` holds or `seconds` of real time pass; whether it holds at the end.
inline bool StepUntil(engine::Scene& scene, const std::function<bool()>& done, double seconds) {
    const double until = engine::Web::Now() + seconds;
    while (!done() && engine::Web::Now() < until)
        StepOneFrame(scene);
    return done();
}

/// Frames for a stretch of game time, letting whatever is in flight finish.
inline void StepFor(engine::Scene& scene, double gameSeconds) {
    for (int i = 0; i < static_cast<int>(gameSeconds * 60); ++i)
        StepOneFrame(scene);
}

}  // namespace support
