#pragma once

#include <memory>
#include <optional>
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
    /// Top-left corner on the desktop; unset: centred.
    std::optional<int> x, y;
};

/// Where a window stands when not full screen, in desktop pixels.
struct WindowGeometry {
    int x = 0, y = 0, width = 0, height = 0;
    /// x and y are known (a window opened full screen and never windowed has none).
    bool placed = false;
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
    /// Position and size in windowed mode: the current ones, or those before full screen.
    WindowGeometry windowedGeometry();

private:
    Window() = default;
    SDL_Window* window_ = nullptr;
    void* context_ = nullptr;
    int width_ = 0;
    int height_ = 0;
    bool fullscreen_ = false;
    WindowGeometry windowed_;  // as last seen while windowed
    void RememberWindowed();
};

}  // namespace engine
