/*
 * Gives rendering tests a real OpenGL frame to draw into and read back without a visible window.
 */
#pragma once

#include <cstdlib>
#include <memory>
#include <vector>

#include "engine/platform/Window.h"
#include "engine/render/GLDevice.h"

/// A hidden window on SDL's offscreen driver and an OpenGL device drawing into it.
struct OffscreenGL {
    explicit OffscreenGL(int width = 480, int height = 800) {
        // Must precede Open; the final 0 keeps a driver already set in the environment.
        setenv("SDL_VIDEODRIVER", "offscreen", 0);
        engine::WindowOptions options;
        options.width = width;
        options.height = height;
        options.hidden = true;
        options.vsync = false;
        window = engine::Window::Open(options);
        if (window)
            device = std::make_unique<engine::GLDevice>();
    }
    bool ok() const { return device && device->ok(); }
    std::vector<std::uint8_t> Read() {
        std::vector<std::uint8_t> rgba;
        device->ReadFrame(window->width(), window->height(), rgba);
        return rgba;
    }

    // Declared before the device so that it is destroyed after it.
    std::unique_ptr<engine::Window> window;
    std::unique_ptr<engine::GLDevice> device;
};
