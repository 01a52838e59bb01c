#include "engine/window/screen.h"

#include "engine/input/input_event.h"
#include "engine/input/input_system.h"
#include "engine/runtime/runtime.h"

#include <algorithm>

namespace Engine {
namespace {

struct ScreenState {
    int width = Screen::kHeadlessWidth;
    int height = Screen::kHeadlessHeight;
    float dpi = 0.0f;
};

ScreenState& State() {
    static ScreenState state;
    static bool hooked = false;
    if (!hooked) {
        hooked = true;
        Runtime::Get().AddResetHook("engine.screen", [] { Screen::Reset(); });
    }
    return state;
}

}  // namespace

int Screen::Width() { return State().width; }
int Screen::Height() { return State().height; }
glm::vec2 Screen::Size() { return {static_cast<float>(Width()), static_cast<float>(Height())}; }
float Screen::Dpi() { return State().dpi; }

void Screen::Set(int width, int height, float dpi) {
    ScreenState& state = State();
    width = std::max(width, 0);
    height = std::max(height, 0);
    dpi = std::max(dpi, 0.0f);
    if (state.width == width && state.height == height && state.dpi == dpi) return;
    state = ScreenState{width, height, dpi};
    Input::InputSystem::Get().Queue(Input::ScreenEvent{Size(), dpi});
}

void Screen::Reset() { State() = ScreenState{}; }

}  // namespace Engine
