/*
 * Holds the screen's size, density and safe area in one state shared by the whole program. Set
 * stores new values and queues a ScreenEvent when they differ; the getters read the state
 * directly.
 */
#include "engine/window/screen.h"

#include "engine/input/input_event.h"
#include "engine/input/input_system.h"
#include "engine/runtime/runtime.h"

#include <glm/common.hpp>

#include <algorithm>

namespace Engine {
namespace {

struct ScreenState {
    int width = Screen::kHeadlessWidth;
    int height = Screen::kHeadlessHeight;
    float dpi = 0.0f;
    std::optional<ScreenRect> safeArea;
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
    // Stored before the event is queued, because Size() below reads the new values back. The safe
    // area is carried over unchanged.
    state = ScreenState{width, height, dpi, state.safeArea};
    Input::InputSystem::Get().Queue(Input::ScreenEvent{Size(), dpi});
}

ScreenRect Screen::SafeArea() {
    const glm::vec2 screen = Size();
    const std::optional<ScreenRect>& set = State().safeArea;
    if (!set) return {glm::vec2(0.0f), screen};
    // Clamped on each read, so the stored area survives a change of size. On 1080 by 1920, an area
    // at (0, 100) of 1080 by 1900 would end at 2000; it is cut at 1920 and comes back 1820 high.
    const glm::vec2 low = glm::clamp(set->position, glm::vec2(0.0f), screen);
    const glm::vec2 high = glm::clamp(set->position + glm::max(set->size, glm::vec2(0.0f)), low, screen);
    return {low, high - low};
}

void Screen::SetSafeArea(std::optional<ScreenRect> area) { State().safeArea = area; }

void Screen::Reset() { State() = ScreenState{}; }

}  // namespace Engine
