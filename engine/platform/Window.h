#pragma once

#include <memory>
#include <string>

struct SDL_Window;

namespace engine {

/// How the window opens.
struct WindowOptions {
    std::string title = "Varnolt Run";
    int width = 480;
    int height = 800;
    bool fullscreen = false;
    bool hidden = false;  ///< no visible window (offscreen pictures)
    bool vsync = true;
};

/// A resizable SDL window with an OpenGL 3.3 core context made current.
class Window {
public:
    /// Starts SDL video and opens the window; null (with the reason logged) when it cannot.
    static std::unique_ptr<Window> Open(const WindowOptions& options);
    ~Window();
    Window(const Window&) = delete;
    Window& operator=(const Window&) = delete;

    /// Drawable size in pixels, as of the last RefreshSize.
    int width() const { return width_; }
    int height() const { return height_; }
    /// Reads the drawable size again (after resizes) and hands it to Screen and Input.
    void RefreshSize();
    void SwapBuffers();
    bool fullscreen() const { return fullscreen_; }
    void SetFullscreen(bool on);
    /// Vertical sync; false when the driver refuses.
    bool SetVSync(bool on);

private:
    Window() = default;
    SDL_Window* window_ = nullptr;
    void* context_ = nullptr;
    int width_ = 0;
    int height_ = 0;
    bool fullscreen_ = false;
};

}  // namespace engine
