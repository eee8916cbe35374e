#include <CLI/CLI.hpp>

#include <cstdio>

#include "engine/audio/AudioDevice.h"
#include "engine/platform/App.h"
#include "game/Game.h"

namespace {

constexpr const char* kVersion = "0.1.0";

}  // namespace

int main(int argc, char** argv) {
    CLI::App cli{"Varnolt Run: a three-lane endless runner", "varnolt"};
    engine::AppOptions options;
    std::int64_t frames = 0;
    double seconds = 0;
    std::string dataDir;
    std::uint64_t seed = 0;
    cli.add_flag("--headless", options.headless, "run without a window, sound or rendering");
    auto* framesOpt =
        cli.add_option("--frames", frames, "stop after N frames")->check(CLI::PositiveNumber);
    auto* secondsOpt =
        cli.add_option("--seconds", seconds, "stop after S seconds of game time")
            ->check(CLI::PositiveNumber);
    auto* dataOpt = cli.add_option("--data-dir", dataDir,
                                   "keep save data, settings and logs under DIR");
    auto* seedOpt = cli.add_option("--seed", seed, "seed of the random source");
    cli.set_version_flag("--version", std::string("varnolt ") + kVersion);

    try {
        cli.parse(argc, argv);
    } catch (const CLI::CallForHelp& e) {
        return cli.exit(e);
    } catch (const CLI::CallForVersion& e) {
        return cli.exit(e);
    } catch (const CLI::ParseError& e) {
        std::fprintf(stderr, "varnolt: %s (see --help)\n", e.what());
        return 2;
    }
    if (*framesOpt) options.frames = frames;
    if (*secondsOpt) options.seconds = seconds;
    if (*dataOpt) options.dataDir = dataDir;
    if (*seedOpt) options.seed = seed;

    if (options.headless) engine::AudioDevice::Select(engine::AudioBackendKind::null);
    engine::App app(options);
    if (!app.Init()) return 1;
    game::RegisterScenes(app.scene());
    return app.Run();
}
