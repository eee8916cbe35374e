#include "engine/platform/Window.h"

#include <SDL.h>

#if defined(__SANITIZE_ADDRESS__)
#define VARNOLT_ASAN 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define VARNOLT_ASAN 1
#endif
#endif
#ifdef VARNOLT_ASAN
#include <dlfcn.h>
#include <link.h>
#endif

#include "engine/core/Log.h"
#include "engine/platform/Input.h"
#include "engine/platform/Screen.h"

namespace engine {
namespace {

// Under AddressSanitizer every library loaded so far (the GL drivers among them) stays mapped
// until exit: once unloaded, their globals vanish and LeakSanitizer would report what those
// globals still hold as leaks.
void KeepLibrariesLoaded() {
#ifdef VARNOLT_ASAN
    dl_iterate_phdr(
        [](dl_phdr_info* info, size_t, void*) {
            if (info->dlpi_name && info->dlpi_name[0]) {
                dlopen(info->dlpi_name, RTLD_NOW | RTLD_NOLOAD | RTLD_NODELETE);
            }
            return 0;
        },
        nullptr);
#endif
}

}  // namespace

std::unique_ptr<Window> Window::Open(const WindowOptions& options) {
    if (SDL_InitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
        Log::Error("window: cannot start video: ", SDL_GetError());
        return nullptr;
    }
    // Pads are optional: a machine without them (or without udev) still gets a window.
    if (SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER) != 0) {
        Log::Info("window: no game controller support: ", SDL_GetError());
    }
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_CORE);
    SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);

    std::unique_ptr<Window> w(new Window());
    Uint32 flags = SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE;
    if (options.hidden)
        flags |= SDL_WINDOW_HIDDEN;
    if (options.fullscreen)
        flags |= SDL_WINDOW_FULLSCREEN_DESKTOP;
    const int x = options.x ? *options.x : SDL_WINDOWPOS_CENTERED;
    const int y = options.y ? *options.y : SDL_WINDOWPOS_CENTERED;
    w->window_ = SDL_CreateWindow(options.title.c_str(), x, y, std::max(options.width, 1),
                                  std::max(options.height, 1), flags);
    if (!w->window_) {
        Log::Error("window: cannot open: ", SDL_GetError());
        return nullptr;
    }
    w->context_ = SDL_GL_CreateContext(w->window_);
    if (!w->context_) {
        Log::Error("window: no OpenGL 3.3 context: ", SDL_GetError());
        return nullptr;
    }
    KeepLibrariesLoaded();
    w->fullscreen_ = options.fullscreen;
    w->windowed_ = {options.x.value_or(0), options.y.value_or(0), std::max(options.width, 1),
                    std::max(options.height, 1), options.x && options.y};
    w->RememberWindowed();
    w->SetVSync(options.vsync);
    w->RefreshSize();
    Screen::SetWindowHooks({}, {});
    Screen::SetFullScreen(options.fullscreen);
    Screen::SetVSync(options.vsync);
    Window* raw = w.get();
    Screen::SetWindowHooks([raw](bool on) { raw->SetVSync(on); },
                           [raw](bool on) { raw->SetFullscreen(on); });
    return w;
}

Window::~Window() {
    Screen::SetWindowHooks({}, {});
    Input::Reset();  // closes opened pads while their subsystem still runs
    if (context_)
        SDL_GL_DeleteContext(context_);
    if (window_)
        SDL_DestroyWindow(window_);
    SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS | SDL_INIT_GAMECONTROLLER);
}

void Window::RefreshSize() {
    // Without high-DPI drawables, window and drawable pixels are the same: pointer positions,
    // the UI and the renderer share one coordinate system.
    SDL_GL_GetDrawableSize(window_, &width_, &height_);
    Screen::SetSize(width_, height_);
    Input::SetWindowSize(width_, height_);
}

void Window::SwapBuffers() {
    SDL_GL_SwapWindow(window_);
}

void Window::RememberWindowed() {
    if (fullscreen_ || (SDL_GetWindowFlags(window_) & SDL_WINDOW_FULLSCREEN) != 0)
        return;
    SDL_GetWindowPosition(window_, &windowed_.x, &windowed_.y);
    SDL_GetWindowSize(window_, &windowed_.width, &windowed_.height);
    windowed_.placed = true;
}

WindowGeometry Window::windowedGeometry() {
    RememberWindowed();
    return windowed_;
}

void Window::SetFullscreen(bool on) {
    if (on)
        RememberWindowed();
    if (SDL_SetWindowFullscreen(window_, on ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0) == 0)
        fullscreen_ = on;
    // Without a window manager to restore it, the window would keep the desktop's size.
    if (!on && !fullscreen_) {
        SDL_SetWindowSize(window_, windowed_.width, windowed_.height);
        SDL_SetWindowPosition(window_, windowed_.placed ? windowed_.x : SDL_WINDOWPOS_CENTERED,
                              windowed_.placed ? windowed_.y : SDL_WINDOWPOS_CENTERED);
    }
    RefreshSize();
}

bool Window::SetVSync(bool on) {
    return SDL_GL_SetSwapInterval(on ? 1 : 0) == 0;
}

}  // namespace engine
