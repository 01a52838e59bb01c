/*
 * Connects one SDL window and at most one game controller to the engine's frame loop. Opening
 * creates the window first, then a platform that publishes the screen size and registers itself
 * with the Runtime; destruction undoes the registration before releasing the controller. Each
 * polled event is offered to the input backend, and only what it declines reaches the quit, window
 * and controller handling. Present applies a changed sync count before it swaps, and PacesFrames
 * reports whether that count is really in force.
 */
#include "engine/window/sdl/sdl_platform.h"

#include "engine/input/input_event.h"
#include "engine/input/input_system.h"
#include "engine/log/log.h"
#include "engine/runtime/application.h"
#include "engine/runtime/runtime.h"
#include "engine/ui/pointer_clicks.h"
#include "engine/window/screen.h"
#include "engine/window/sdl/window.h"

#include <SDL2/SDL.h>

namespace Engine {

std::unique_ptr<SdlPlatform> SdlPlatform::Open(const WindowOptions& options, std::string& error) {
    std::unique_ptr<Engine::Window> opened = Engine::Window::Open(options, error);
    if (!opened) return nullptr;
    // The constructor is private, so std::make_unique cannot reach it. By this point the window is
    // known to exist, which the constructor relies on.
    return std::unique_ptr<SdlPlatform>(new SdlPlatform(std::move(opened)));
}

SdlPlatform::SdlPlatform(std::unique_ptr<Engine::Window> openedWindow) : window(std::move(openedWindow)) {
    Application::SetHeadless(false);
    // A rate of 0 means SDL does not know it, so the Application keeps the value it had.
    if (const int rate = window->DisplayRefreshRate(); rate > 0) Application::SetDisplayRefreshRate(rate);
    UpdateScreen();
    // A missing controller driver leaves the keyboard, mouse and touches.
    controllersReady = SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER) == 0;
    if (!controllersReady) Log::Warning("No game controllers: {}", SDL_GetError());
    UI::PointerClicks::Enable();
    // Registered last, so the loop is given a platform whose window, screen and controller state
    // are already set up.
    Runtime::Get().UsePlatform(this);
}

SdlPlatform::~SdlPlatform() {
    // Unregisters only itself, so a platform installed later stays in place. The window member is
    // destroyed after this body, so the controller is closed while the window still exists.
    if (Runtime::Get().Platform() == this) Runtime::Get().UsePlatform(nullptr);
    UI::PointerClicks::Disable();
    if (controller) SDL_GameControllerClose(controller);
    if (controllersReady) SDL_QuitSubSystem(SDL_INIT_GAMECONTROLLER);
    Application::SetHeadless(true);
}

void SdlPlatform::PumpEvents() {
    SDL_Event event;
    while (SDL_PollEvent(&event)) Handle(event);
}

void SdlPlatform::Handle(const SDL_Event& event) {
    // Read afresh for each event, so a pointer position that follows a resize in the same pump is
    // converted with the new sizes.
    const Sdl::Viewport viewport{window->Size(), window->DrawableSize()};
    if (input.Handle(event, viewport)) return;
    switch (event.type) {
        case SDL_QUIT: Application::Quit(); break;
        case SDL_WINDOWEVENT:
            if (event.window.windowID == window->Id()) HandleWindowEvent(event.window);
            break;
        // In this event `which` is a device index, while in the removal event it is an instance
        // id; the two numbers are not interchangeable. SDL also sends the added event for
        // controllers already connected when the subsystem starts, so no separate scan is needed.
        case SDL_CONTROLLERDEVICEADDED: OpenController(event.cdevice.which); break;
        case SDL_CONTROLLERDEVICEREMOVED: CloseController(event.cdevice.which); break;
        default: break;
    }
}

void SdlPlatform::HandleWindowEvent(const SDL_WindowEvent& event) {
    switch (event.event) {
        case SDL_WINDOWEVENT_CLOSE: Application::Quit(); break;
        case SDL_WINDOWEVENT_SIZE_CHANGED:
        case SDL_WINDOWEVENT_RESIZED: UpdateScreen(); break;
        case SDL_WINDOWEVENT_MINIMIZED:
            minimised = true;
            Runtime::Get().SetPaused(true);
            break;
        case SDL_WINDOWEVENT_RESTORED:
        case SDL_WINDOWEVENT_MAXIMIZED:
        case SDL_WINDOWEVENT_SHOWN:
            // SDL reports SHOWN and MAXIMIZED without a minimise before them too. Resuming only
            // after our own pause keeps those events from ending a pause set elsewhere.
            if (!minimised) break;
            minimised = false;
            Runtime::Get().SetPaused(false);
            UpdateScreen();
            break;
        case SDL_WINDOWEVENT_FOCUS_LOST:
            Input::InputSystem::Get().Queue(Input::FocusEvent{false});
            Runtime::Get().SetFocused(false);
            break;
        case SDL_WINDOWEVENT_FOCUS_GAINED:
            Input::InputSystem::Get().Queue(Input::FocusEvent{true});
            Runtime::Get().SetFocused(true);
            break;
        default: break;
    }
}

void SdlPlatform::UpdateScreen() {
    const glm::ivec2 drawable = window->DrawableSize();
    Screen::Set(drawable.x, drawable.y, window->Dpi());
}

void SdlPlatform::ApplyVSync() {
    const int wanted = Application::VSyncCount();
    if (wanted == vSyncApplied) return;
    // Stored even if the driver refuses the count, so the request and its warning are not repeated
    // each frame. It starts at -1, so a first count of 0 or more is still sent to the window.
    vSyncApplied = wanted;
    window->SetSwapInterval(wanted);
}

void SdlPlatform::Present() {
    ApplyVSync();
    window->Present();
}

// With a count of 1 accepted, both numbers are 1 and the result is true. With 2 refused, the
// window holds 0 while vSyncApplied is 2, so it is false and the loop must pace itself.
bool SdlPlatform::PacesFrames() const { return window->SwapInterval() > 0 && window->SwapInterval() == vSyncApplied; }

void SdlPlatform::OpenController(int deviceIndex) {
    if (controller || !SDL_IsGameController(deviceIndex)) return;
    controller = SDL_GameControllerOpen(deviceIndex);
    if (!controller) {
        Log::Warning("Game controller {} could not be opened: {}", deviceIndex, SDL_GetError());
        return;
    }
    // Adopts the instance id rather than deviceIndex, because later controller events carry the
    // instance id.
    input.AdoptController(SDL_JoystickInstanceID(SDL_GameControllerGetJoystick(controller)));
    Log::Info("Game controller: {}", SDL_GameControllerName(controller));
}

void SdlPlatform::CloseController(SDL_JoystickID instance) {
    // Removal of a controller other than the adopted one changes nothing. For the adopted one the
    // backend lets go of the held controls first, and clearing the pointer allows a later
    // controller to be opened.
    if (!controller || instance != input.Controller()) return;
    input.DropController(instance);
    SDL_GameControllerClose(controller);
    controller = nullptr;
}

}  // namespace Engine
