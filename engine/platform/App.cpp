/*
 * Brings up folders, settings, assets, preferences, a render device and the scene, then drives
 * frames until a quit, a signal or a frame or time bound. Init must return true before Run, which
 * uses the scene and device made there. Saved desktop settings are merged into the options first,
 * because the screen size, frame rate and window are set from them. Headless and screenshot runs
 * share a simulated clock that Run advances itself; other runs follow real time. After the loop
 * come the screenshot, the exit callback, the saved window state and the summary.
 */
#include "engine/platform/App.h"

#include <SDL.h>

#include <chrono>
#include <thread>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <iomanip>
#include <sstream>

#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/platform/AssetLocator.h"
#include "engine/platform/CrashReport.h"
#include "engine/platform/Device.h"
#include "engine/platform/Input.h"
#include "engine/platform/Screen.h"
#include "engine/platform/Settings.h"
#include "engine/platform/Window.h"
#include "engine/render/GLDevice.h"
#include "engine/render/NullDevice.h"
#include "engine/render/RenderWorld.h"
#include "engine/render/Screenshot.h"

namespace engine {
namespace {

// Headless and screenshot frames advance simulated time by a fixed amount so runs repeat exactly.
constexpr double kFixedFrameSeconds = 1.0 / 60.0;

// Ctrl+C or a kill ends the loop after the frame, so what runs at exit still runs.
volatile std::sig_atomic_t stopRequested = 0;
// Only sets a flag, as little else is allowed inside a signal handler; Run tests it before each
// frame.
void RequestStop(int) {
    stopRequested = 1;
}

}  // namespace

App::App(AppOptions options) : options_(std::move(options)) {}

App::~App() {
    // Scene objects free their GPU buffers while the context still exists.
    scene_.reset();
    // The device goes before the window, the reverse of the order in which OpenWindow makes them.
    device_.reset();
    window_.reset();
    // Flushed after the scene is gone, so preferences written during its teardown are stored too.
    // The pointer is null if Init failed early.
    if (prefs_)
        prefs_->Flush();
}

bool App::Init() {
    dirs_ = AppDirs::Resolve(options_.dataDir);
    if (!dirs_.Create())
        return false;
    Log::SetFile(dirs_.state / "varnolt.log");
    Settings::Load(dirs_.config / "settings.json");
    ApplyDesktopSettings();
    // Without its assets the game has no sounds or fonts: stop here, the log says where it looked.
    if (!AssetLocator::Init().ok())
        return false;
    Device::SetDataFolder(dirs_.data);
    prefs_ = std::make_unique<Prefs>(dirs_.data / "prefs.db");
    Prefs::SetMain(prefs_.get());
    if (const auto report = CrashReport::TakeUnannounced(dirs_.state))
        Log::Warn(CrashReport::Notice(*report));
    // The callback captures nothing, so it reaches the preferences through Prefs::Main, which has
    // to be set before this.
    CrashReport::Install(dirs_.state, VARNOLT_VERSION, [] {
        if (Prefs* prefs = Prefs::Main())
            prefs->Flush();
    });
    Random::InitState(options_.seed.value_or(
        static_cast<std::uint64_t>(std::chrono::steady_clock::now().time_since_epoch().count())));
    // Must be known before OpenWindow, which turns vsync off for fixed-step runs, and before the
    // scene gets its clock.
    fixedStep_ = options_.headless || options_.screenshot.has_value();
    Screen::SetSize(options_.windowWidth, options_.windowHeight);  // the window refines it
    Screen::SetTargetFrameRate(options_.frameRate);
    // A headless run without a picture has no window, so window_ stays null and its users must
    // check it. A headless screenshot still needs real drawing and opens a hidden window.
    if (options_.headless && !options_.screenshot)
        device_ = std::make_unique<NullDevice>();
    else if (!OpenWindow())
        return false;
    scene_ = std::make_unique<Scene>();
    if (fixedStep_)
        scene_->SetClock(&fixedClock_);
    return true;
}

bool App::OpenWindow() {
    // Headless pictures need no display: SDL draws into an offscreen EGL surface.
    if (options_.headless && !std::getenv("SDL_VIDEODRIVER"))
        SDL_SetHint(SDL_HINT_VIDEODRIVER, "offscreen");
    WindowOptions w;
    w.width = options_.windowWidth;
    w.height = options_.windowHeight;
    w.fullscreen = options_.fullscreen && !options_.headless;
    w.hidden = options_.headless;
    w.vsync = !fixedStep_ && desktop_.vsync;
    // The saved position belongs to the saved size, so a size from the command line leaves both
    // unused.
    if (!options_.headless && !options_.windowSizeGiven) {
        w.x = desktop_.windowX;
        w.y = desktop_.windowY;
    }
    window_ = Window::Open(w);
    if (!window_) {
        std::fprintf(stderr, "varnolt: cannot open a window (%s); try --headless\n",
                     SDL_GetError());
        return false;
    }
    auto gl = std::make_unique<GLDevice>();
    if (!gl->ok()) {
        std::fprintf(stderr, "varnolt: the OpenGL shaders do not build (see the log)\n");
        return false;
    }
    device_ = std::move(gl);
    return true;
}

// Size and fullscreen given on the command line win over the saved values. Headless runs keep
// their options untouched, so the player's desktop settings do not alter their output size.
void App::ApplyDesktopSettings() {
    desktop_ = DesktopSettings::Read();
    if (options_.headless)
        return;
    if (!options_.windowSizeGiven) {
        options_.windowWidth = desktop_.windowWidth;
        options_.windowHeight = desktop_.windowHeight;
    }
    if (!options_.fullscreenGiven)
        options_.fullscreen = desktop_.fullscreen;
    options_.frameRate = desktop_.frameCap;
}

void App::RememberWindow() {
    if (!window_ || options_.headless)
        return;
    // Read afresh: the settings page may have changed other values since the start.
    DesktopSettings now = DesktopSettings::Read();
    const WindowGeometry g = window_->windowedGeometry();
    // What the command line asked for holds for its launch only; a toggle the player made
    // (F11, the settings page) is kept.
    if (!options_.fullscreenGiven || Screen::fullScreen() != options_.fullscreen)
        now.fullscreen = Screen::fullScreen();
    if (!options_.windowSizeGiven) {
        now.windowWidth = g.width;
        now.windowHeight = g.height;
        // An unplaced window clears the position read above, so the next start does not reuse an
        // old one.
        now.windowX = g.placed ? std::optional<int>(g.x) : std::nullopt;
        now.windowY = g.placed ? std::optional<int>(g.y) : std::nullopt;
    }
    now.Save();
}

bool App::ReachedBound() const {
    if (options_.frames && frames_ >= *options_.frames)
        return true;
    // The small margin absorbs rounding: sixty steps of 1/60 may add up to just under 1, which
    // would cost an extra frame.
    if (options_.seconds && Time::unscaledTime() + 1e-9 >= *options_.seconds)
        return true;
    return false;
}

void App::ReadInput() {
    Input::BeginFrame();
    if (!window_)
        return;
    Input::Poll();
    if (Input::quitRequested() || quitRequestedByGame())
        quit_ = true;
    if (Input::fullscreenToggleRequested() && !options_.headless)
        Screen::SetFullScreen(!Screen::fullScreen());
    // Comes after the fullscreen toggle, so that Render, which asks the window for its size, can
    // draw this same frame at the new one.
    window_->RefreshSize();
}

void App::Render() {
    const int w = window_ ? window_->width() : Screen::width();
    const int h = window_ ? window_->height() : Screen::height();
    scene_->Service<RenderWorld>().Render(*device_, w, h);
}

bool App::SaveScreenshot() {
    // The back buffer is gone after the swap, so the last frame is drawn once more to read it.
    const int w = window_ ? window_->width() : Screen::width();
    const int h = window_ ? window_->height() : Screen::height();
    scene_->Service<RenderWorld>().Redraw(*device_, w, h);
    // The window is used unchecked because Init opens one whenever a screenshot is asked for, even
    // headless.
    return Screenshot::Capture(*device_, window_->width(), window_->height(), *options_.screenshot);
}

int App::Run() {
    std::signal(SIGINT, RequestStop);
    std::signal(SIGTERM, RequestStop);
    const auto realtimeStart = std::chrono::steady_clock::now();
    while (!quit_ && !stopRequested && !ReachedBound()) {
        if (fixedStep_)
            fixedClock_.Advance(kFixedFrameSeconds);
        ReadInput();
        if (beforeFrame_)
            beforeFrame_(fixedStep_ ? fixedClock_.Now() : launchClock_.Now());
        scene_->RunFrame();
        Render();
        ++frames_;
        // Each deadline is counted from the start of the run, not from the previous frame, so
        // sleep errors do not add up and a slow frame is caught up. Frame 90 ends no earlier than
        // 1.5 s.
        if (fixedStep_ && options_.realtime)
            std::this_thread::sleep_until(realtimeStart + std::chrono::duration_cast<std::chrono::steady_clock::duration>(
                                                              std::chrono::duration<double>(fixedClock_.Now())));
        if (window_) {
            window_->SwapBuffers();
            if (!fixedStep_)
                Screen::WaitForNextFrame();
        }
    }
    int code = 0;
    if (options_.screenshot && !SaveScreenshot()) {
        std::fprintf(stderr, "varnolt: cannot write the screenshot %s\n",
                     options_.screenshot->string().c_str());
        code = 1;
    }
    // Runs before the flush and the summary, so preferences it writes are saved and values it
    // changes are printed.
    if (atExit_)
        atExit_();
    RememberWindow();
    if (prefs_)
        prefs_->Flush();
    std::printf("%s\n", Summary().c_str());
    std::fflush(stdout);
    return code;
}

// The function is called only when Summary builds its line, after the loop, so whatever it refers
// to must live until then.
void App::AddSummary(std::string key, std::function<std::string()> value) {
    summary_.emplace_back(std::move(key), std::move(value));
}

std::string App::Summary() const {
    std::ostringstream out;
    out << "frames=" << frames_ << " seconds=" << std::fixed << std::setprecision(3)
        << Time::unscaledTime();
    for (const auto& [key, value] : summary_)
        out << ' ' << key << '=' << value();
    return out.str();
}

}  // namespace engine
