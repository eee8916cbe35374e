// The long run: the real program's headless loop with the built-in player, runs ending and
// starting again through the pages and dialogs, for a number of minutes of wall-clock time
// (headless frames run as fast as they can, so far more game time passes). Prints resident
// memory and the live counts every minute and fails when memory or a count keeps growing.
#include <CLI/CLI.hpp>

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include "bench/soak/SoakProbe.h"
#include "bench/soak/SoakSample.h"
#include "content/scenes/RunStats.h"
#include "content/scenes/Scenes.h"
#include "engine/audio/AudioDevice.h"
#include "engine/platform/App.h"
#include "engine/platform/LocalNotifications.h"
#include "engine/platform/VideoRecorder.h"
#include "engine/render/RenderWorld.h"
#include "game/StateDump.h"

namespace {

#if defined(__SANITIZE_ADDRESS__)
constexpr bool kAddressSanitizer = true;
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
constexpr bool kAddressSanitizer = true;
#else
constexpr bool kAddressSanitizer = false;
#endif
#else
constexpr bool kAddressSanitizer = false;
#endif

struct SoakOptions {
    int minutes = 60;
    double minuteSeconds = 60;
    std::uint64_t seed = 1;
    int settleMinute = -1;  // < 0: a sixth of the run, at least 1
    double limitMb = 5;
    std::string dataDir;
    bool eachRun = false;
    std::string dumpState;
};

// Game seconds without a segment retired after which the run counts as stuck.
constexpr double kStuckSeconds = 600;

int Soak(const SoakOptions& o) {
    namespace fs = std::filesystem;
    const bool ownFolder = o.dataDir.empty();
    const fs::path folder = ownFolder ? fs::temp_directory_path() /
                                            ("varnolt-soak-" + std::to_string(::getpid()))
                                      : fs::path(o.dataDir);
    engine::AppOptions options;
    options.headless = true;
    options.dataDir = folder;
    options.seed = o.seed;
    engine::AudioDevice::Select(engine::AudioBackendKind::null);
    int code = 1;
    {
        engine::App app(options);
        if (!app.Init())
            return 1;
        engine::LocalNotifications::SetFolder(app.dirs().data);
        engine::VideoRecorder recorder(app.dirs().data / "recordings");
        recorder.Attach(app.scene().Service<engine::RenderWorld>(), app.graphics(), false);
        engine::VideoRecorder::SetCurrent(&recorder);
        content::SceneOptions scenes;
        scenes.autoplay = true;
        content::RegisterScenes(app.scene(), scenes);

        std::vector<soak::SoakSample> samples;
        const auto start = std::chrono::steady_clock::now();
        int minute = 0;
        long runs = 0;
        long retired = -1;
        double retiredAt = 0;
        bool stuckSeen = false;
        app.SetBeforeFrame([&](double now) {
            // A track that stands still is a stuck game: say when, and keep its state to look at.
            if (content::RunStats::Retired() != retired) {
                retired = content::RunStats::Retired();
                retiredAt = now;
            } else if (!stuckSeen && now - retiredAt > kStuckSeconds) {
                stuckSeen = true;
                std::printf("soak: no segment retired since game second %.0f\n", retiredAt);
                std::string error;
                if (!o.dumpState.empty() && !game::WriteStateDump(app.scene(), o.dumpState, error))
                    std::printf("soak: %s\n", error.c_str());
            }
            // Each run's start finds the scene in the same state, so growth shows run by run.
            if (o.eachRun && content::RunStats::Runs() != runs) {
                runs = content::RunStats::Runs();
                std::printf("run %s\n", soak::FormatSample(soak::ReadSample(app.scene(), minute)).c_str());
                std::fflush(stdout);
            }
            const std::chrono::duration<double> elapsed = std::chrono::steady_clock::now() - start;
            if (elapsed.count() < minute * o.minuteSeconds)
                return;
            samples.push_back(soak::ReadSample(app.scene(), minute));
            std::printf("%s\n", soak::FormatSample(samples.back()).c_str());
            std::fflush(stdout);
            if (minute >= o.minutes)
                app.Quit();
            ++minute;
        });
        const int ran = app.Run();
        engine::VideoRecorder::SetCurrent(nullptr);

        soak::SoakLimits limits;
        limits.settleMinute = o.settleMinute >= 0 ? o.settleMinute : std::max(1, o.minutes / 6);
        limits.residentGrowthKb = static_cast<long>(o.limitMb * 1024);
        limits.judgeResident = !kAddressSanitizer;
        if (kAddressSanitizer)
            std::printf("soak: resident memory not judged: AddressSanitizer keeps freed blocks; "
                        "its leak check runs at exit\n");
        const std::vector<std::string> faults = soak::JudgeSoak(samples, limits);
        for (const std::string& fault : faults)
            std::printf("soak: %s\n", fault.c_str());
        if (ran != 0)
            std::printf("soak: the program ended with %d\n", ran);
        // Stopped from outside (a signal) before its time: what it saw is no verdict.
        const bool full = minute > o.minutes;
        if (!full)
            std::printf("soak: stopped at minute %d of %d\n", minute - 1, o.minutes);
        code = faults.empty() && ran == 0 && full ? 0 : 1;
        std::printf("soak: %s after %d minutes (from minute %d)\n",
                    code == 0 ? "held" : "FAILED", minute - 1, limits.settleMinute);
    }
    if (ownFolder)
        fs::remove_all(folder);
    return code;
}

}  // namespace

int main(int argc, char** argv) {
    CLI::App cli{"Long headless autoplay run watching memory and live counts", "soak"};
    SoakOptions o;
    cli.add_option("--minutes", o.minutes, "wall-clock minutes to play (default 60)")
        ->check(CLI::Range(1, 24 * 60));
    cli.add_option("--minute-seconds", o.minuteSeconds,
                   "wall-clock seconds between two readings (default 60; shorter for trying it)")
        ->check(CLI::Range(1.0, 3600.0));
    cli.add_option("--seed", o.seed, "seed of the random source (default 1)");
    cli.add_option("--settle", o.settleMinute,
                   "minute from which growth counts (default a sixth of the run, at least 1)")
        ->check(CLI::Range(0, 24 * 60));
    cli.add_option("--limit-mb", o.limitMb,
                   "resident memory growth allowed after the settle minute (default 5)")
        ->check(CLI::Range(0.0, 100000.0));
    cli.add_option("--data-dir", o.dataDir,
                   "keep save data, settings and logs under DIR (default a temporary folder)");
    cli.add_option("--dump-state", o.dumpState,
                   "write the game's state as JSON to FILE when the track stands still for 10 "
                   "game minutes");
    cli.add_flag("--each-run", o.eachRun, "also print the figures as each run starts");
    CLI11_PARSE(cli, argc, argv);
    return Soak(o);
}
