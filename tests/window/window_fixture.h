#pragma once
// Opens the SDL window platform (hidden, 540 x 960) for a window test and
// pushes SDL events into SDL's own queue, which the next frame pumps. A test
// is skipped, saying why, where SDL can open no window (no display).

#include "engine/window/sdl/sdl_platform.h"
#include "engine/window/sdl/window.h"

#include <SDL2/SDL.h>
#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace WindowTesting {

class WindowPlatform {
public:
    // Opens the platform; false (with the reason in `error`) without a display.
    bool Open(std::string& error) {
        platform = Engine::SdlPlatform::Open(Engine::WindowOptions{.size = {540, 960}, .hidden = true}, error);
        return platform != nullptr;
    }
    void Close() { platform.reset(); }

    Engine::SdlPlatform& Platform() const { return *platform; }
    Uint32 WindowId() const { return platform->GetWindow().Id(); }
    int Height() const { return platform->GetWindow().Size().y; }

    void Push(SDL_Event event) const { ASSERT_EQ(SDL_PushEvent(&event), 1) << SDL_GetError(); }
    void PushWindowEvent(Uint8 what) const {
        SDL_Event event{};
        event.type = SDL_WINDOWEVENT;
        event.window.event = what;
        event.window.windowID = WindowId();
        Push(event);
    }
    // A left button press, drag and release in window coordinates.
    void PushLeftButton(bool down, glm::ivec2 at) const {
        SDL_Event event{};
        event.type = down ? SDL_MOUSEBUTTONDOWN : SDL_MOUSEBUTTONUP;
        event.button.button = SDL_BUTTON_LEFT;
        event.button.state = down ? SDL_PRESSED : SDL_RELEASED;
        event.button.windowID = WindowId();
        event.button.x = at.x;
        event.button.y = at.y;
        Push(event);
    }
    void PushMouseMotion(glm::ivec2 at, Uint32 which = 0) const {
        SDL_Event event{};
        event.type = SDL_MOUSEMOTION;
        event.motion.windowID = WindowId();
        event.motion.which = which;
        event.motion.state = SDL_BUTTON_LMASK;
        event.motion.x = at.x;
        event.motion.y = at.y;
        Push(event);
    }

private:
    std::unique_ptr<Engine::SdlPlatform> platform;
};

}  // namespace WindowTesting

// Opens the window in a fixture's SetUp, or skips the test.
#define QUOR_OPEN_WINDOW_OR_SKIP(window)                           \
    do {                                                           \
        std::string windowError;                                   \
        if (!(window).Open(windowError)) GTEST_SKIP() << "no window: " << windowError; \
    } while (false)
