#include <CLI/CLI.hpp>

#include <cstdio>
#include <regex>

#include "engine/audio/AudioDevice.h"
#include "engine/platform/App.h"
#include "examples/render_scene.h"
#include "game/Game.h"

namespace {

constexpr const char* kVersion = "0.1.0";

// "WxH" with both sides 1..16384; false for anything else.
bool ParseWindowSize(const std::string& text, int& width, int& height) {
    static const std::regex form(R"(^([0-9]{1,5})x([0-9]{1,5})$)");
    std::smatch m;
    if (!std::regex_match(text, m, form))
        return false;
    width = std::stoi(m[1]);
    height = std::stoi(m[2]);
    return width >= 1 && height >= 1 && width <= 16384 && height <= 16384;
}

}  // namespace

int main(int argc, char** argv) {
    CLI::App cli{"Varnolt Run: a three-lane endless runner", "varnolt"};
    engine::AppOptions options;
    std::int64_t frames = 0;
    double seconds = 0;
    std::string dataDir;
    std::uint64_t seed = 0;
    cli.add_flag("--headless", options.headless,
                 "run without a window or sound (with --screenshot it draws offscreen)");
    auto* framesOpt =
        cli.add_option("--frames", frames, "stop after N frames")->check(CLI::PositiveNumber);
    auto* secondsOpt = cli.add_option("--seconds", seconds, "stop after S seconds of game time")
                           ->check(CLI::PositiveNumber);
    auto* dataOpt =
        cli.add_option("--data-dir", dataDir, "keep save data, settings and logs under DIR");
    auto* seedOpt = cli.add_option("--seed", seed, "seed of the random source");
    std::string windowSize;
    std::string screenshot;
    std::string example;
    auto* windowOpt = cli.add_option("--window", windowSize, "window size WxH (default 480x800)");
    cli.add_flag("--fullscreen", options.fullscreen,
                 "start full screen (Alt+Enter or F11 toggles)");
    auto* screenshotOpt =
        cli.add_option("--screenshot", screenshot, "write a PNG of the last frame to FILE");
    cli.add_option("--example", example, "show an engine example scene instead of the game")
        ->check(CLI::IsMember({"render"}));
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
    if (*framesOpt)
        options.frames = frames;
    if (*secondsOpt)
        options.seconds = seconds;
    if (*dataOpt)
        options.dataDir = dataDir;
    if (*seedOpt)
        options.seed = seed;
    if (*windowOpt && !ParseWindowSize(windowSize, options.windowWidth, options.windowHeight)) {
        std::fprintf(stderr,
                     "varnolt: --window wants WxH such as 480x800, not \"%s\" (see --help)\n",
                     windowSize.c_str());
        return 2;
    }
    if (*screenshotOpt)
        options.screenshot = screenshot;

    if (options.headless) engine::AudioDevice::Select(engine::AudioBackendKind::null);
    engine::App app(options);
    if (!app.Init())
        return 1;
    if (example == "render")
        examples::BuildRenderScene(app.scene());
    else
        game::RegisterScenes(app.scene());
    return app.Run();
}
