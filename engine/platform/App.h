#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Scene.h"
#include "engine/platform/AppDirs.h"
#include "engine/platform/DesktopSettings.h"
#include "engine/platform/Prefs.h"
#include "engine/render/GraphicsDevice.h"

namespace engine {

/// What the command line asks of a run of the program.
struct AppOptions {
    bool headless = false;
    std::optional<std::int64_t> frames;  ///< stop after this many frames
    std::optional<double> seconds;       ///< stop after this much simulated time
    std::optional<std::filesystem::path> dataDir;
    std::optional<std::uint64_t> seed;
    int windowWidth = 480;  ///< window size in pixels (portrait by default)
    int windowHeight = 800;
    bool fullscreen = false;
    /// The command line named the size / full screen: the remembered window does not apply.
    bool windowSizeGiven = false;
    bool fullscreenGiven = false;
    /// Frames per second a window holds to from its first frame (vsync too, where offered).
    int frameRate = 60;
    /// Writes a PNG of the last frame here when the run ends (headless runs draw offscreen).
    std::optional<std::filesystem::path> screenshot;
    /// Fixed-step frames wait for the wall clock, so programs on one machine share time.
    bool realtime = false;
};

class Window;

/// The program: folders, settings, preference store, window, renderer, the scene and the loop.
class App {
public:
    explicit App(AppOptions options);
    ~App();

    /// Makes the folders, opens the log, settings and preference store, and the window and
    /// renderer unless headless; false (with a one-line reason on stderr) if it cannot run.
    bool Init();
    Scene& scene() { return *scene_; }
    const AppDirs& dirs() const { return dirs_; }
    const AppOptions& options() const { return options_; }
    /// The drawing backend: OpenGL with a window or offscreen, else the null device.
    GraphicsDevice& graphics() { return *device_; }
    /// Null when headless without a screenshot.
    Window* window() { return window_.get(); }

    /// Runs frames until a bound is reached or the program is asked to quit; returns exit code.
    int Run();
    /// Ends the loop after the current frame.
    void Quit() { quit_ = true; }

    /// Whether a web address may be handed to the system browser: http or https, a host, and
    /// no spaces or control characters.
    static bool IsWebAddress(std::string_view url);
    /// What the opener may be handed: a web address, a `mailto:` address without spaces or
    /// control characters, or the recordings folder (or a file in it).
    static bool IsOpenable(std::string_view url);
    /// The one local folder OpenURL opens (the game's recordings); empty: none.
    static void SetRecordingsFolder(const std::filesystem::path& folder);
    /// Opens an address with the desktop's opener: `opener`, else the `urlOpener` setting
    /// (default `xdg-open`). The address goes to it as one argument (never through a shell);
    /// false when it may not be opened or the opener cannot start.
    static bool OpenURL(std::string_view url, const std::string& opener = {});
    /// Asks the running program to end after the current frame (the game's quit button).
    static void RequestQuit();
    static bool quitRequestedByGame();
    /// Called before every frame's scene work, after the platform's input is read, with the
    /// unscaled seconds since launch that frame reaches (input scripts feed Input from it).
    void SetBeforeFrame(std::function<void(double seconds)> hook) { beforeFrame_ = std::move(hook); }
    /// Called once when the loop ends, however it ends (state dumps).
    void SetAtExit(std::function<void()> hook) { atExit_ = std::move(hook); }

    /// Adds a key to the summary line printed when the run ends.
    void AddSummary(std::string key, std::function<std::string()> value);
    /// "frames=N seconds=S" and every added key, space separated.
    std::string Summary() const;

private:
    bool ReachedBound() const;
    bool OpenWindow();
    /// The player's window, frame and volume choices from settings.json.
    void ApplyDesktopSettings();
    /// Keeps where the window stood for the next launch.
    void RememberWindow();
    void ReadInput();
    void Render();
    bool SaveScreenshot();

    AppOptions options_;
    DesktopSettings desktop_;
    AppDirs dirs_;
    std::unique_ptr<Prefs> prefs_;
    std::unique_ptr<Window> window_;
    std::unique_ptr<GraphicsDevice> device_;
    std::unique_ptr<Scene> scene_;
    ManualClock fixedClock_;
    bool fixedStep_ = false;
    std::int64_t frames_ = 0;
    bool quit_ = false;
    std::vector<std::pair<std::string, std::function<std::string()>>> summary_;
    std::function<void(double)> beforeFrame_;
    std::function<void()> atExit_;
    SteadyClock launchClock_;  // seconds since the program started
};

}  // namespace engine
