/*
 * Starts the game from the command line. Options are parsed into locals and checked first, so a
 * bad value ends with status 2 before any window opens; showing due reminders also ends there.
 * Only then is the App built and initialised, the settings overridden, the recorder attached, and
 * either the example or the game's scenes registered. Summary figures, script input and the state
 * dump are handed to the App as callbacks, which work on objects living in main until Run returns.
 */
#include <CLI/CLI.hpp>

#include <charconv>
#include <cmath>
#include <cstdio>
#include <fstream>
#include <optional>
#include <string_view>

#include "content/scenes/RunStats.h"
#include "content/scenes/Scenes.h"
#include "engine/audio/AudioDevice.h"
#include "engine/net/RoomService.h"
#include "engine/net/protocol/ServerAddress.h"
#include "game/online/RaceStats.h"
#include "engine/platform/App.h"
#include "engine/platform/CalendarTime.h"
#include "engine/platform/DesktopNotification.h"
#include "engine/platform/DeviceClock.h"
#include "engine/platform/LocalNotifications.h"
#include "engine/platform/VideoRecorder.h"
#include "engine/render/RenderWorld.h"
#include "engine/platform/InputScript.h"
#include "engine/ui/CanvasScriptSink.h"
#include "game/StateDump.h"
#include "engine/platform/Settings.h"
#include "examples/render_scene.h"

namespace {

// The run's figures, printed in the summary line when the program ends.
void AddRunSummary(engine::App& app) {
    using content::RunStats;
    // Wraps a getter in a function that returns its value as text. The getter is called only when
    // the summary asks for it, so the figure is the one at that moment and not at registration. It
    // is captured by value because the lambdas passed in are temporaries.
    auto number = [](auto value) { return [value] { return std::to_string(value()); }; };
    // The cast makes this print as a whole number; std::to_string would give a floating value six
    // decimals.
    app.AddSummary("distance", number([] { return static_cast<long long>(RunStats::Distance()); }));
    app.AddSummary("score", number([] { return static_cast<long long>(RunStats::score); }));
    app.AddSummary("placed", number(RunStats::Placed));
    app.AddSummary("retired", number(RunStats::Retired));
    app.AddSummary("scenes", number([] { return RunStats::scenes.size(); }));
    app.AddSummary("lanes", number(RunStats::Lanes));
    app.AddSummary("jumps", number(RunStats::Jumps));
    app.AddSummary("rolls", number(RunStats::Rolls));
    app.AddSummary("runs", number(RunStats::Runs));
    app.AddSummary("crashes", number(RunStats::Crashes));
    app.AddSummary("revives", number(RunStats::Revives));
    app.AddSummary("stumbles", number(RunStats::Stumbles));
    app.AddSummary("coins", number(RunStats::Coins));
    app.AddSummary("segments", number(RunStats::Segments));
    app.AddSummary("cleared", number([] { return RunStats::Cleared(); }));
    app.AddSummary("items", number(RunStats::Items));
    app.AddSummary("flights", number(RunStats::Flights));
    app.AddSummary("boards", number(RunStats::Boards));
    app.AddSummary("balloons", number(RunStats::Balloons));
    app.AddSummary("bonusRoads", number(RunStats::BonusRoads));
}

// The online race's figures: its result, the opponent view's frames and the last round trip.
void AddRaceSummary(engine::App& app) {
    using game::RaceStats;
    app.AddSummary("race", [] { return std::string(RaceStats::ResultName()); });
    app.AddSummary("viewSent", [] { return std::to_string(RaceStats::viewSent); });
    app.AddSummary("viewShown", [] { return std::to_string(RaceStats::viewShown); });
    app.AddSummary("viewRejected", [] { return std::to_string(RaceStats::viewRejected); });
    // The service is looked up when the summary is made, because a run need not have one. Without
    // a service or a live connection the figure reads "none", which keeps it apart from a real
    // round trip of 0.
    app.AddSummary("rtt", [&app] {
        auto* rooms = app.scene().FindService<engine::net::RoomService>();
        const bool linked = rooms && rooms->client().connected();
        return linked ? std::to_string(rooms->client().roundTripTime()) : std::string("none");
    });
}

constexpr const char* kVersion = "0.1.0";

// "WxH" with both sides 1..16384; false for anything else.
bool ParseWindowSize(const std::string& text, int& width, int& height) {
    // Splits at the first x. In "480x800x2" the second side becomes "800x2", which the digit check
    // below refuses.
    const auto x = text.find('x');
    if (x == std::string::npos)
        return false;
    // Reads one side in full. Five characters are enough for 16384 and keep the number far from
    // overflow. from_chars stops at the first character it cannot use, so "80a" is refused because
    // end falls short of the text's end.
    const auto side = [](std::string_view digits, int& out) {
        if (digits.empty() || digits.size() > 5)
            return false;
        const auto [end, error] =
            std::from_chars(digits.data(), digits.data() + digits.size(), out);
        return error == std::errc() && end == digits.data() + digits.size();
    };
    const std::string_view view(text);
    if (!side(view.substr(0, x), width) || !side(view.substr(x + 1), height))
        return false;
    // A minus sign gets through from_chars, so "-5" is only turned down here. By now both outputs
    // are written, so a caller must not use them after false.
    return width >= 1 && height >= 1 && width <= 16384 && height <= 16384;
}

// A bound of the run above zero (a whole number of frames, or finite seconds). CLI11's own
// range message would print the largest double in full, and take "nan" for seconds.
CLI::Validator AboveZero(bool whole) {
    // CLI11 takes an empty string from the check as acceptance and any other text as the error
    // message. The second argument is the short description shown in the help.
    return CLI::Validator(
        [whole](std::string& text) -> std::string {
            const char* end = text.data() + text.size();
            bool ok = false;
            if (whole) {
                std::int64_t n = 0;
                // A number too large for 64 bits comes back with an error code, so it is refused
                // and not wrapped. "10x" is refused because r.ptr stops at the x.
                const auto r = std::from_chars(text.data(), end, n);
                ok = r.ec == std::errc() && r.ptr == end && n > 0;
            } else {
                double v = 0;
                const auto r = std::from_chars(text.data(), end, v);
                // from_chars reads "inf" and "nan" as valid doubles, so isfinite has to turn them
                // away; a run bounded by either would have no usable end.
                ok = r.ec == std::errc() && r.ptr == end && std::isfinite(v) && v > 0;
            }
            if (ok)
                return {};
            return std::string(whole ? "wants a whole number above 0" : "wants a number above 0") +
                   ", not \"" + text + "\"";
        },
        whole ? "N > 0" : "S > 0");
}

// An http or https address with a host; anything else is refused before the game starts.
bool IsWebAddress(std::string_view text) {
    for (const std::string_view scheme : {"http://", "https://"}) {
        if (text.starts_with(scheme)) {
            const std::string_view rest = text.substr(scheme.size());
            const bool hasHost = !rest.empty() && rest.front() != '/';
            const bool plain = rest.find_first_of(" \t\r\n") == std::string_view::npos;
            return hasHost && plain;
        }
    }
    return false;
}

// The scheduler's turn: each due reminder through the desktop's notifications (logged when no
// service answers); no window, no game.
int ShowDueReminders(const std::optional<std::filesystem::path>& dataDir) {
    const engine::AppDirs dirs = engine::AppDirs::Resolve(dataDir);
    // ShowDue takes no folder of its own, so this has to come first.
    engine::LocalNotifications::SetFolder(dirs.data);
    std::string error;
    const int due = engine::LocalNotifications::ShowDue(
        [](const engine::PendingNotification& n) {
            return engine::DesktopNotification::Show(n.title, n.message);
        },
        &error);
    // An error gives status 1 and no count; otherwise the count is printed, even when it is 0.
    if (!error.empty()) {
        std::fprintf(stderr, "varnolt: %s; left as it is\n", error.c_str());
        return 1;
    }
    std::printf("reminders due: %d\n", due);
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    CLI::App cli{"Varnolt Run: a three-lane endless runner", "varnolt"};
    engine::AppOptions options;
    // These locals are copied into options only when their flag was given. Otherwise the defaults
    // of AppOptions stand, and a 0 here is never mistaken for a request.
    std::int64_t frames = 0;
    double seconds = 0;
    std::string dataDir;
    std::uint64_t seed = 0;
    cli.add_flag("--headless", options.headless,
                 "run without a window or sound (with --screenshot it draws offscreen)");
    auto* framesOpt =
        cli.add_option("--frames", frames, "stop after N frames")->check(AboveZero(true));
    auto* secondsOpt = cli.add_option("--seconds", seconds, "stop after S seconds of game time")
                           ->check(AboveZero(false));
    auto* dataOpt =
        cli.add_option("--data-dir", dataDir, "keep save data, settings and logs under DIR");
    auto* seedOpt = cli.add_option("--seed", seed, "seed of the random source");
    std::string windowSize;
    std::string screenshot;
    std::string example;
    content::SceneOptions sceneOptions;
    // The {run} in the flag's name is the value a bare --autoplay stores, while --autoplay=online
    // stores "online". The check refuses other words.
    std::string autoplay;
    auto* autoplayOpt =
        cli.add_flag("--autoplay{run}", autoplay,
                     "a built-in player starts and steers the runs; --autoplay=online races online "
                     "instead and leaves the result open")
            ->check(CLI::IsMember({"run", "online"}));
    cli.add_flag("--realtime", options.realtime,
                 "headless frames keep to the wall clock (two programs racing share time)");
    cli.add_flag("--skip-guide", sceneOptions.skipGuide,
                 "skip the first-run guide for this launch only (nothing is saved)");
    auto* windowOpt = cli.add_option("--window", windowSize,
                                     "window size WxH (default: as last left, first 480x800)");
    auto* fullscreenOpt = cli.add_flag("--fullscreen", options.fullscreen,
                                       "start full screen (Alt+Enter or F11 toggles)");
    auto* screenshotOpt =
        cli.add_option("--screenshot", screenshot, "write a PNG of the last frame to FILE");
    std::string scoreServer;
    auto* scoreServerOpt = cli.add_option(
        "--score-server", scoreServer, "address of the score server (http:// or https://), over the setting");
    cli.add_option("--example", example, "show an engine example scene instead of the game")
        ->check(CLI::IsMember({"render"}));
    std::string inputScript;
    std::string dumpState;
    auto* inputOpt = cli.add_option(
        "--input", inputScript,
        "play an input script: lines '<seconds> <verb> [args]' (tap X Y, swipe DIR, doubletap, "
        "key NAME, back)");
    auto* dumpOpt =
        cli.add_option("--dump-state", dumpState, "write the game's state as JSON to FILE at exit");
    std::string roomServer;
    auto* roomServerOpt = cli.add_option("--room-server", roomServer,
                                         "room relay of the online race, HOST:PORT");
    bool showDueReminders = false;
    cli.add_flag("--show-due-reminders", showDueReminders,
                 "show the reminders whose time has come and exit");
    std::string clock;
    auto* clockOpt = cli.add_option("--clock", clock,
                                    "start the device clock at YYYY-MM-DDTHH:MM:SS (local time)");
    cli.set_version_flag("--version", std::string("varnolt ") + kVersion);

    try {
        // Help and version requests arrive as exceptions derived from ParseError, so their
        // handlers must come before the general one. cli.exit prints the text and gives the status
        // for success.
        cli.parse(argc, argv);
    } catch (const CLI::CallForHelp& e) {
        return cli.exit(e);
    } catch (const CLI::CallForVersion& e) {
        return cli.exit(e);
    } catch (const CLI::ParseError& e) {
        std::fprintf(stderr, "varnolt: %s (see --help)\n", e.what());
        return 2;
    }
    // An option converts to true when it appeared on the command line, whatever its value.
    if (*framesOpt)
        options.frames = frames;
    if (*secondsOpt)
        options.seconds = seconds;
    if (*dataOpt)
        options.dataDir = dataDir;
    if (*seedOpt)
        options.seed = seed;
    // The parser writes straight into options; a half-written size does no harm because a failure
    // returns at once.
    if (*windowOpt && !ParseWindowSize(windowSize, options.windowWidth, options.windowHeight)) {
        std::fprintf(stderr,
                     "varnolt: --window wants WxH such as 480x800, not \"%s\" (see --help)\n",
                     windowSize.c_str());
        return 2;
    }
    // The width and height alone cannot show whether the user chose them, so the App is told
    // separately. The same goes for full screen.
    options.windowSizeGiven = windowOpt->count() > 0;
    options.fullscreenGiven = fullscreenOpt->count() > 0;
    if (*screenshotOpt)
        options.screenshot = screenshot;
    if (*scoreServerOpt && !IsWebAddress(scoreServer)) {
        std::fprintf(stderr,
                     "varnolt: --score-server wants an http:// or https:// address, not \"%s\" (see --help)\n",
                     scoreServer.c_str());
        return 2;
    }

    std::optional<engine::InputScriptPlayer> player;
    if (*inputOpt) {
        // Loaded before the App exists, so a mistake in the script is reported without a window
        // opening first.
        engine::ScriptParse script = engine::LoadInputScript(inputScript);
        if (!script.ok()) {
            std::fprintf(stderr, "varnolt: %s\n", script.error.c_str());
            return 2;
        }
        player.emplace(std::move(script.events));
    }
    // Found out now rather than after a long run that the dump cannot be written.
    if (*dumpOpt && !std::ofstream(dumpState, std::ios::app)) {
        // The test opens in append mode, which creates a missing file but leaves the contents of
        // an existing one alone.
        std::fprintf(stderr, "varnolt: cannot write the state dump %s\n", dumpState.c_str());
        return 2;
    }
    if (*roomServerOpt && !engine::net::ParseServerAddress(roomServer)) {
        std::fprintf(stderr,
                     "varnolt: --room-server wants HOST:PORT such as 127.0.0.1:7777, not \"%s\" "
                     "(see --help)\n",
                     roomServer.c_str());
        return 2;
    }

    sceneOptions.autoplay = autoplayOpt->count() > 0;
    // Without the flag the string stays empty and with a bare flag it is "run", so both leave this
    // false.
    sceneOptions.autoplayOnline = autoplay == "online";
    if (*clockOpt) {
        const auto start = engine::CalendarTime::Parse(clock);
        if (!start) {
            std::fprintf(stderr,
                         "varnolt: --clock wants YYYY-MM-DDTHH:MM:SS such as 2030-06-05T10:00:00, "
                         "not \"%s\" (see --help)\n",
                         clock.c_str());
            return 2;
        }
        // Comes before the reminder branch and before the App, so both begin with the clock
        // already moved.
        engine::StartDeviceClockAt(*start);
    }
    if (showDueReminders)
        return ShowDueReminders(options.dataDir);
    // Picked before the App is built, so its setup already runs with the silent backend chosen.
    if (options.headless)
        engine::AudioDevice::Select(engine::AudioBackendKind::null);
    engine::App app(options);
    if (!app.Init())
        return 1;
    // The setting is written after Init but before the scenes are registered, so code started from
    // the scenes finds the address given on the command line. The room server below follows the
    // same order.
    if (*scoreServerOpt)
        engine::Settings::Set("scoreServer", scoreServer);
    if (*roomServerOpt)
        engine::Settings::Set("roomServer", roomServer);
    engine::LocalNotifications::SetFolder(app.dirs().data);
    // Made after the app so it ends first: a recording still running at exit is finished.
    engine::VideoRecorder recorder(app.dirs().data / "recordings");
    // True with a window, and also for a headless run that takes a screenshot; only a headless run
    // without one needs no pixels.
    const bool keepsPixels = !options.headless || options.screenshot.has_value();
    recorder.Attach(app.scene().Service<engine::RenderWorld>(), app.graphics(), keepsPixels);
    // Publishes a pointer to a local of main, so nothing may use the current recorder once main
    // has returned.
    engine::VideoRecorder::SetCurrent(&recorder);
    // The option's check admits only "render", so the other branch means that no example was asked
    // for.
    if (example == "render")
        examples::BuildRenderScene(app.scene());
    else
        content::RegisterScenes(app.scene(), sceneOptions);
    AddRunSummary(app);
    AddRaceSummary(app);
    engine::CanvasScriptSink sink(app.scene());
    if (player) {
        // Captures player and sink by reference. Both are locals of main declared before Run is
        // called, so they last for all of its frames.
        app.SetBeforeFrame([&player, &sink](double seconds) { player->Frame(seconds, sink); });
    }
    if (*dumpOpt) {
        // The path is copied and the app referenced. A failed write is only printed: the callback
        // returns nothing, so it has no way to report a status.
        app.SetAtExit([&app, dumpState] {
            std::string error;
            if (!game::WriteStateDump(app.scene(), dumpState, error))
                std::fprintf(stderr, "varnolt: %s\n", error.c_str());
        });
    }
    return app.Run();
}
