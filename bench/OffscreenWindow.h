#pragma once

// The hidden window the drawing benchmarks draw into, on SDL's offscreen driver unless the
// environment names another.
#include <cstdlib>
#include <memory>

#include "engine/platform/Window.h"

namespace bench_support {

inline std::unique_ptr<engine::Window> OpenOffscreenWindow(int width, int height) {
    setenv("SDL_VIDEODRIVER", "offscreen", 0);
    engine::WindowOptions options;
    options.width = width;
    options.height = height;
    options.hidden = true;
    options.vsync = false;
    return engine::Window::Open(options);
}

}  // namespace bench_support
