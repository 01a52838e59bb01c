/*
 * Owns the SDL window, its OpenGL context and one reference to SDL's video and event subsystems.
 * Open acquires them in that dependency order, subsystems, window, context, and gives back
 * whatever it had taken when a step fails; the destructor releases them in reverse. A file-level
 * pointer records the open window, and is set only once everything has succeeded, so a second Open
 * is refused until the first window is destroyed. The remaining methods query SDL on each call,
 * except the swap interval, which is remembered.
 */
#include "engine/window/sdl/window.h"

#include "engine/log/log.h"

#include <SDL2/SDL.h>
#include <epoxy/gl.h>

namespace Engine {
namespace {
Window* gCurrent = nullptr;
// SDL tries the names from left to right.
constexpr const char* kDisplayDrivers = "x11,wayland,kmsdrm";
}  // namespace

std::unique_ptr<Window> Window::Open(const WindowOptions& options, std::string& error) {
    if (gCurrent) {
        error = "a window is already open";
        return nullptr;
    }
    // A mouse is a mouse: SDL must not make touches of it (the backend makes
    // the left button a finger itself), nor a touch both a touch and a mouse.
    SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
    // Only drivers that show something: without a display SDL would fall back
    // to its offscreen driver and "play in a window" nobody can see. An
    // SDL_VIDEODRIVER set in the environment still wins.
    SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, kDisplayDrivers, SDL_HINT_DEFAULT);
    // SDL counts subsystem starts, so from here on each way out of a failed Open needs exactly one
    // matching SDL_QuitSubSystem.
    if (SDL_InitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
        error = SDL_GetError();
        return nullptr;
    }
    std::unique_ptr<Window> opened(new Window());
    // These attributes have to be set before SDL_CreateWindow, which uses them to choose the
    // window's pixel format.
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_CORE);
    SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);
    Uint32 flags = SDL_WINDOW_OPENGL | SDL_WINDOW_ALLOW_HIGHDPI;
    if (options.resizable) flags |= SDL_WINDOW_RESIZABLE;
    flags |= options.hidden ? SDL_WINDOW_HIDDEN : SDL_WINDOW_SHOWN;
    opened->window = SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                      options.size.x, options.size.y, flags);
    if (!opened->window) {
        // The message is copied before any clean-up, since further SDL calls may replace it. The
        // destructor skips a null window, so the subsystems are released here by hand.
        error = SDL_GetError();
        SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
        return nullptr;
    }
    opened->context = SDL_GL_CreateContext(opened->window);
    if (!opened->context) {
        error = SDL_GetError();
        SDL_DestroyWindow(opened->window);
        // Cleared so that the destructor, which runs when `opened` goes out of scope, neither
        // destroys the window again nor releases the subsystems twice.
        opened->window = nullptr;
        SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
        return nullptr;
    }
    gCurrent = opened.get();
    // The context must be current before glGetString below can answer.
    opened->MakeCurrent();
    Log::Info("Window open: {}x{} ({}x{} pixels), OpenGL {}", opened->Size().x, opened->Size().y,
              opened->DrawableSize().x, opened->DrawableSize().y,
              reinterpret_cast<const char*>(glGetString(GL_VERSION)));
    return opened;
}

Window::~Window() {
    if (gCurrent == this) gCurrent = nullptr;
    // The context is deleted while the window it was made for still exists.
    if (context) SDL_GL_DeleteContext(static_cast<SDL_GLContext>(context));
    if (window) {
        SDL_DestroyWindow(window);
        SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
    }
}

Window* Window::Current() { return gCurrent; }

std::uint32_t Window::Id() const { return SDL_GetWindowID(window); }

glm::ivec2 Window::Size() const {
    glm::ivec2 size{0};
    SDL_GetWindowSize(window, &size.x, &size.y);
    return size;
}

glm::ivec2 Window::DrawableSize() const {
    // For a 540x960 window on a display with a scale of 2 this gives 1080x1920, the size GL calls
    // and Screen need.
    glm::ivec2 size{0};
    SDL_GL_GetDrawableSize(window, &size.x, &size.y);
    return size;
}

float Window::Dpi() const {
    float diagonal = 0.0f;
    const int display = SDL_GetWindowDisplayIndex(window);
    // The index check comes first, so a failed display lookup is never passed on to the DPI query.
    if (display < 0 || SDL_GetDisplayDPI(display, &diagonal, nullptr, nullptr) != 0) return 0.0f;
    return diagonal;
}

int Window::DisplayRefreshRate() const {
    SDL_DisplayMode mode{};
    const int display = SDL_GetWindowDisplayIndex(window);
    if (display < 0 || SDL_GetCurrentDisplayMode(display, &mode) != 0) return 0;
    return mode.refresh_rate;
}

void Window::MakeCurrent() { SDL_GL_MakeCurrent(window, static_cast<SDL_GLContext>(context)); }

bool Window::SetSwapInterval(int count) {
    if (SDL_GL_SetSwapInterval(count) == 0) {
        swapInterval = count;
        return true;
    }
    // Logged before the next SDL call, which could replace the error text. The interval is then
    // set to 0 so that swapInterval matches how the window really swaps.
    Log::Warning("Vertical sync every {} refreshes refused by the driver: {}", count, SDL_GetError());
    SDL_GL_SetSwapInterval(0);
    swapInterval = 0;
    return false;
}

void Window::Present() {
    SDL_GL_SwapWindow(window);
    // Read after each swap, so a resize reaches the viewport by the next frame without an event
    // handler.
    const glm::ivec2 drawable = DrawableSize();
    glViewport(0, 0, drawable.x, drawable.y);
    glClearColor(0.0f, 0.0f, 0.0f, 1.0f);
    // The back buffer's contents are undefined after a swap, so colour and depth are both cleared.
    // glClear acts on the bound framebuffer and obeys the scissor test and the write masks, so
    // drawing code must restore those by the end of its frame.
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
}

}  // namespace Engine
