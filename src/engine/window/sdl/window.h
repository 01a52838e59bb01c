#pragma once
// Window: the SDL2 window the game plays in, with its OpenGL 3.3 core
// context (entry points through libepoxy) current on the main thread. The
// renderer draws into the current window's default framebuffer during the
// frame; the platform presents it after the frame. One window at a time.

#include <glm/vec2.hpp>

#include <memory>
#include <string>

struct SDL_Window;

namespace Engine {

struct WindowOptions {
    std::string title = "Quor";
    glm::ivec2 size{540, 960};  // window coordinates
    bool resizable = true;
    bool hidden = false;        // tests: the window exists but is not shown
};

class Window {
public:
    // Initialises SDL's video and opens the window with its context; null,
    // with `error` naming SDL's reason, when there is no display or no
    // OpenGL 3.3 core context.
    static std::unique_ptr<Window> Open(const WindowOptions& options, std::string& error);
    ~Window();
    Window(const Window&) = delete;
    Window& operator=(const Window&) = delete;

    // The open window; null when none is.
    static Window* Current();

    SDL_Window* Handle() const { return window; }
    std::uint32_t Id() const;
    glm::ivec2 Size() const;
    // The framebuffer's size in pixels (larger than Size on a high-density display).
    glm::ivec2 DrawableSize() const;
    // Dots per inch of the window's display; 0 when SDL does not know.
    float Dpi() const;
    // The refresh rate of the window's display in Hz; 0 when SDL does not know.
    int DisplayRefreshRate() const;

    void MakeCurrent();
    // Waits for `count` display refreshes per swap (0: none). False when the
    // driver refuses that count; the window then swaps without waiting.
    bool SetSwapInterval(int count);
    int SwapInterval() const { return swapInterval; }
    // Shows the frame drawn, then clears the next one to black, so a frame
    // nothing draws into shows black.
    void Present();

private:
    Window() = default;

    SDL_Window* window = nullptr;
    void* context = nullptr;  // SDL_GLContext
    int swapInterval = 0;
};

}  // namespace Engine
