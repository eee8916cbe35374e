/*
 * Keeps the window size, frame pacing and display choices in one shared state object behind static
 * calls. The setters record a value first; vsync and full screen then pass it to a hook if one is
 * installed, and the sleep timeout goes to SDL. The frame wait hands the stored rate to a limiter
 * and sleeps until the deadline it gives.
 */
#include "engine/platform/Screen.h"

#include <SDL.h>

#include <chrono>
#include <thread>

#include "engine/core/Clock.h"
#include "engine/platform/FrameLimiter.h"

namespace engine {
namespace {

struct State {
    int width = 480;
    int height = 800;
    int targetFrameRate = -1;
    bool vsync = true;
    bool fullscreen = false;
    int sleepTimeout = Screen::kNeverSleep;
    FrameLimiter limiter;
    SteadyClock clock;
    std::function<void(bool)> vsyncHook;
    std::function<void(bool)> fullscreenHook;
};

State& state() {
    static State s;
    return s;
}

}  // namespace

int Screen::width() {
    return state().width;
}
int Screen::height() {
    return state().height;
}
void Screen::SetSize(int width, int height) {
    // Each dimension is checked on its own, so SetSize(0, 600) keeps the width and changes just
    // the height.
    if (width > 0)
        state().width = width;
    if (height > 0)
        state().height = height;
}
int Screen::targetFrameRate() {
    return state().targetFrameRate;
}
void Screen::SetTargetFrameRate(int fps) {
    state().targetFrameRate = fps;
}
bool Screen::vSync() {
    return state().vsync;
}
void Screen::SetVSync(bool on) {
    state().vsync = on;
    if (state().vsyncHook)
        state().vsyncHook(on);
}
bool Screen::fullScreen() {
    return state().fullscreen;
}
void Screen::SetFullScreen(bool on) {
    state().fullscreen = on;
    if (state().fullscreenHook)
        state().fullscreenHook(on);
}
int Screen::sleepTimeout() {
    return state().sleepTimeout;
}
void Screen::SetSleepTimeout(int seconds) {
    state().sleepTimeout = seconds;
    // Without SDL's video subsystem the value is still stored and reported, but no screen saver
    // call is made.
    if (!SDL_WasInit(SDL_INIT_VIDEO))
        return;
    if (seconds == kNeverSleep)
        SDL_DisableScreenSaver();
    else
        SDL_EnableScreenSaver();
}

void Screen::WaitForNextFrame() {
    State& s = state();
    // Passing the rate on each wait lets a changed target take effect at the next frame.
    s.limiter.SetRate(s.targetFrameRate);
    const double now = s.clock.Now();
    const double deadline = s.limiter.NextDeadline(now);
    if (deadline > now)
        std::this_thread::sleep_for(std::chrono::duration<double>(deadline - now));
}

void Screen::SetWindowHooks(std::function<void(bool)> vsync, std::function<void(bool)> fullscreen) {
    state().vsyncHook = std::move(vsync);
    state().fullscreenHook = std::move(fullscreen);
}

void Screen::Reset() {
    state() = State{};
}

}  // namespace engine
