#pragma once

#include <functional>

namespace engine {

/// The window's size and how frames are paced.
class Screen {
public:
    /// Drawable size in pixels (the window's, or the default 480 × 800 without one).
    static int width();
    static int height();
    static void SetSize(int width, int height);

    /// Frames per second the loop holds to; 0 or less runs as fast as it can (or at vsync).
    static int targetFrameRate();
    static void SetTargetFrameRate(int fps);
    /// Vertical sync on or off; applied to the window when there is one.
    static bool vSync();
    static void SetVSync(bool on);
    static bool fullScreen();
    static void SetFullScreen(bool on);
    /// Sleep timeouts besides a number of seconds: never dim, or follow the system's setting.
    static constexpr int kNeverSleep = -1;
    static constexpr int kSystemSetting = -2;
    /// The screen-dimming timeout. On a desktop, never sleeping holds the screen saver off and
    /// anything else lets the system's screen saver follow its own setting.
    static int sleepTimeout();
    static void SetSleepTimeout(int seconds);

    /// Sleeps until the next frame is due at targetFrameRate; returns at once when unlimited.
    static void WaitForNextFrame();

    /// The window installs what changing vsync and full screen do (empty functions remove them).
    static void SetWindowHooks(std::function<void(bool)> vsync,
                               std::function<void(bool)> fullscreen);
    /// Defaults and no hooks (tests).
    static void Reset();
};

}  // namespace engine
