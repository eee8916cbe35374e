#pragma once

#include <optional>

namespace engine {

/// The player's desktop choices kept in settings.json: window, frame pacing, focus loss,
/// volumes, interface scale and access options. A malformed value is reported once and reads as
/// its default; the others keep their stored values.
struct DesktopSettings {
    static constexpr int kFrameCaps[] = {30, 60, 120, 0};  ///< 0: unlimited
    static constexpr int kMinUiScale = 100;
    static constexpr int kMaxUiScale = 200;

    bool fullscreen = false;
    int windowWidth = 480;
    int windowHeight = 800;
    /// Top-left corner on the desktop; unset: centred.
    std::optional<int> windowX, windowY;
    bool vsync = true;
    /// Frames per second, one of kFrameCaps.
    int frameCap = 60;
    bool pauseOnFocusLoss = true;
    bool muteOnFocusLoss = true;
    /// Percent, 0..100.
    int masterVolume = 100;
    int musicVolume = 100;
    int effectsVolume = 100;
    /// Percent of the canvas's fitted scale, kMinUiScale..kMaxUiScale.
    int uiScale = 100;
    bool reducedMotion = false;
    bool colourAid = false;

    /// The current values from Settings (defaults where absent or malformed).
    static DesktopSettings Read();
    /// Stores every value into Settings (Settings::Save writes them).
    void Store() const;
    /// Store, then Settings::Save; false when the file cannot be written.
    bool Save() const;
    /// The cap after c in kFrameCaps (wrapping), for a button that cycles them.
    static int NextFrameCap(int cap);
};

}  // namespace engine
