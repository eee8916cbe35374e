// The renderer's example as a program: `render_scene [--screenshot FILE] [--frames N]`.
#include <cstdio>
#include <cstdlib>
#include <string>

#include "engine/platform/App.h"
#include "examples/render_scene.h"

int main(int argc, char** argv) {
    engine::AppOptions options;
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        // A flag that needs a value but comes last on the line fails this test and ends in the
        // usage message, so argv is not read past its end.
        const bool hasValue = i + 1 < argc;
        if (arg == "--screenshot" && hasValue)
            options.screenshot = argv[++i];
        else if (arg == "--frames" && hasValue)
            options.frames = std::atoll(argv[++i]);
        else if (arg == "--data-dir" && hasValue)
            options.dataDir = argv[++i];
        else if (arg == "--headless")
            options.headless = true;
        else {
            std::fprintf(
                stderr,
                "usage: %s [--headless] [--screenshot FILE] [--frames N] [--data-dir DIR]\n",
                argv[0]);
            // Bad arguments exit with 2 and a failed Init with 1; otherwise the exit code is
            // whatever Run returns.
            return 2;
        }
    }
    engine::App app(options);
    if (!app.Init())
        return 1;
    examples::BuildRenderScene(app.scene());
    return app.Run();
}
