#pragma once
// SdlPlatform: the windowed platform of the frame loop. Once a frame it pumps
// SDL's events: input goes to the input backend; the window's drawable size
// to the Screen; closing the window asks the application to quit;
// minimising pauses it and restoring resumes it; losing or regaining focus
// queues a FocusEvent and tells every component. After each frame it
// presents the window, swapping on Application::VSyncCount refreshes (the
// loop paces itself when that count is 0 or the driver refuses it). Its
// pointer touches click screen-space UI while it is installed.

#include "engine/runtime/platform.h"
#include "engine/window/sdl/sdl_input_backend.h"

#include <memory>
#include <string>

struct _SDL_GameController;

namespace Engine {

class Window;
struct WindowOptions;

class SdlPlatform final : public IPlatform {
public:
    // Opens the window, hands the display's refresh rate and the screen to
    // the engine and installs itself in the frame loop; null, with `error`
    // naming SDL's reason, when no window could be opened.
    static std::unique_ptr<SdlPlatform> Open(const WindowOptions& options, std::string& error);
    ~SdlPlatform() override;

    Engine::Window& GetWindow() const { return *window; }

    void PumpEvents() override;
    void Present() override;
    bool PacesFrames() const override;

    // One SDL event, as PumpEvents handles each (tests push their own).
    void Handle(const SDL_Event& event);

private:
    explicit SdlPlatform(std::unique_ptr<Engine::Window> window);
    void HandleWindowEvent(const SDL_WindowEvent& event);
    void UpdateScreen();
    void ApplyVSync();
    void OpenController(int deviceIndex);
    void CloseController(SDL_JoystickID instance);

    std::unique_ptr<Engine::Window> window;
    Sdl::SdlInputBackend input;
    _SDL_GameController* controller = nullptr;
    bool controllersReady = false;
    bool minimised = false;
    int vSyncApplied = -1;
};

}  // namespace Engine
