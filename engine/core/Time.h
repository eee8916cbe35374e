#pragma once

#include <cstdint>

namespace engine {

/// The clocks of the scene that runs (Scene::Current outside frames), read anywhere on the main
/// thread; with no scene, a clock that stands at 0.
class Time {
public:
    /// Seconds of scaled time this frame took; inside a fixed step, the fixed step.
    static float deltaTime();
    static float unscaledDeltaTime();
    /// Seconds of scaled time since the scene started.
    static double time();
    static double unscaledTime();
    /// Real seconds since start-up, unaffected by the time scale.
    static double realtimeSinceStartup();
    static float fixedDeltaTime();
    static void SetFixedDeltaTime(float seconds);
    static float timeScale();
    /// 0 pauses scaled time: no fixed steps, scaled timers and routines stand still.
    static void SetTimeScale(float scale);
    /// Frames begun since start, the current one included.
    static std::int64_t frameCount();
    /// Longest frame the loop accepts; longer frames are clamped so the simulation cannot spiral.
    static float maximumDeltaTime();
    static bool inFixedTimeStep();

private:
    friend class Scene;
    struct State {
        float deltaTime = 0;
        float unscaledDeltaTime = 0;
        double time = 0;
        double fixedTime = 0;
        double unscaledTime = 0;
        double realtime = 0;
        float fixedDeltaTime = 0.02f;
        float timeScale = 1;
        std::int64_t frameCount = 0;
        float maximumDeltaTime = 1.0f / 3.0f;
        bool inFixedStep = false;
    };
    /// The clocks lookups read now: the current scene's.
    static State& state();
    /// Which scene's clocks lookups read (null: the idle clock).
    static void Use(State* state);
    static State* active_;  // the current scene's clocks; the process has no clock of its own
};

}  // namespace engine
