#include "engine/platform/Screen.h"

#include <chrono>
#include <thread>

namespace engine {
namespace {

using SteadyTime = std::chrono::steady_clock::time_point;

struct State {
    int width = 480;
    int height = 800;
    int targetFrameRate = -1;
    bool vsync = true;
    bool fullscreen = false;
    int sleepTimeout = -1;
    SteadyTime nextFrame{};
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
}

void Screen::WaitForNextFrame() {
    State& s = state();
    const auto now = std::chrono::steady_clock::now();
    if (s.targetFrameRate <= 0) {
        s.nextFrame = now;
        return;
    }
    const auto period = std::chrono::duration_cast<std::chrono::steady_clock::duration>(
        std::chrono::duration<double>(1.0 / s.targetFrameRate));
    // After a long stall start afresh instead of racing to catch up.
    if (s.nextFrame + period < now)
        s.nextFrame = now;
    else
        s.nextFrame += period;
    std::this_thread::sleep_until(s.nextFrame);
}

void Screen::SetWindowHooks(std::function<void(bool)> vsync, std::function<void(bool)> fullscreen) {
    state().vsyncHook = std::move(vsync);
    state().fullscreenHook = std::move(fullscreen);
}

void Screen::Reset() {
    state() = State{};
}

}  // namespace engine
