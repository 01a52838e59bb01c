/*
 * Translates SDL events into the engine's input events and queues them, with positions in drawable
 * pixels from the bottom left. Handle sorts events by type and passes mouse buttons and controller
 * input to helpers. The left mouse button also acts as a finger, so leftHeld remembers whether
 * that finger is down. One controller is heard at a time: AdoptController takes it, and
 * DropController releases whatever it still held.
 */
#include "engine/window/sdl/sdl_input_backend.h"

#include "engine/input/input_event.h"
#include "engine/input/input_system.h"
#include "engine/window/sdl/sdl_key_names.h"

#include <SDL2/SDL_gamecontroller.h>
#include <SDL2/SDL_touch.h>

#include <glm/common.hpp>

#include <algorithm>

namespace Engine::Sdl {
namespace {

using namespace Engine::Input;

void Queue(InputEvent event) { InputSystem::Get().Queue(std::move(event)); }

// Null for a button without a name here; HandleMouseButton then queues nothing for it.
const char* MouseButtonName(Uint8 button) {
    switch (button) {
        case SDL_BUTTON_LEFT: return "leftButton";
        case SDL_BUTTON_RIGHT: return "rightButton";
        case SDL_BUTTON_MIDDLE: return "middleButton";
        case SDL_BUTTON_X1: return "backButton";
        case SDL_BUTTON_X2: return "forwardButton";
        default: return nullptr;
    }
}

// Face buttons are named by position, so SDL's A is the south button whatever is printed on it.
// Null marks a button that is ignored.
const char* PadButtonName(Uint8 button) {
    switch (button) {
        case SDL_CONTROLLER_BUTTON_A: return "buttonSouth";
        case SDL_CONTROLLER_BUTTON_B: return "buttonEast";
        case SDL_CONTROLLER_BUTTON_X: return "buttonWest";
        case SDL_CONTROLLER_BUTTON_Y: return "buttonNorth";
        case SDL_CONTROLLER_BUTTON_BACK: return "select";
        case SDL_CONTROLLER_BUTTON_START: return "start";
        case SDL_CONTROLLER_BUTTON_LEFTSTICK: return "leftStickPress";
        case SDL_CONTROLLER_BUTTON_RIGHTSTICK: return "rightStickPress";
        case SDL_CONTROLLER_BUTTON_LEFTSHOULDER: return "leftShoulder";
        case SDL_CONTROLLER_BUTTON_RIGHTSHOULDER: return "rightShoulder";
        case SDL_CONTROLLER_BUTTON_DPAD_UP: return "dpad/up";
        case SDL_CONTROLLER_BUTTON_DPAD_DOWN: return "dpad/down";
        case SDL_CONTROLLER_BUTTON_DPAD_LEFT: return "dpad/left";
        case SDL_CONTROLLER_BUTTON_DPAD_RIGHT: return "dpad/right";
        default: return nullptr;
    }
}

// An SDL axis value in [-1, 1].
float AxisValue(Sint16 raw) { return std::clamp(static_cast<float>(raw) / 32767.0f, -1.0f, 1.0f); }

}  // namespace

glm::vec2 SdlInputBackend::ToDrawable(glm::vec2 windowPoint, const Viewport& viewport) {
    // Mouse positions come in window units, which can differ from drawable pixels on high-density
    // displays. The lower limit of 1 prevents a division by zero for a window of no size.
    const glm::vec2 window = glm::max(glm::vec2(viewport.windowSize), glm::vec2(1.0f));
    const glm::vec2 drawable(viewport.drawableSize);
    const glm::vec2 scale = drawable / window;
    // The y axis is flipped. With a 540 by 960 window and a 1080 by 1920 drawable, (100, 200)
    // becomes (200, 1520).
    return {windowPoint.x * scale.x, drawable.y - windowPoint.y * scale.y};
}

// True means the event was taken, even if nothing was queued, as for a repeated key. False leaves
// it to the caller.
bool SdlInputBackend::Handle(const SDL_Event& event, const Viewport& viewport) {
    switch (event.type) {
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP:
            // SDL can also report touches as mouse events. The finger events below already carry
            // them, so taking both would count a touch twice.
            if (event.button.which == SDL_TOUCH_MOUSEID) return false;
            HandleMouseButton(event.button, viewport);
            return true;
        case SDL_MOUSEMOTION: {
            if (event.motion.which == SDL_TOUCH_MOUSEID) return false;
            const glm::vec2 at = ToDrawable({event.motion.x, event.motion.y}, viewport);
            Queue(PointerMoveEvent{at});
            // The mouse's finger moves only while it is down; plain hovering is just a pointer
            // move.
            if (leftHeld) Queue(FingerEvent{kMouseTouchId, at, FingerPhase::Move});
            return true;
        }
        case SDL_FINGERDOWN:
        case SDL_FINGERMOTION:
        case SDL_FINGERUP: {
            const glm::vec2 drawable(viewport.drawableSize);
            // SDL gives finger positions as shares of the window from the top left, so the window
            // size is not needed: a y of 0.25 on a height of 1920 becomes 1440.
            const glm::vec2 at(event.tfinger.x * drawable.x, (1.0f - event.tfinger.y) * drawable.y);
            const FingerPhase phase = event.type == SDL_FINGERDOWN   ? FingerPhase::Down
                                      : event.type == SDL_FINGERUP ? FingerPhase::Up
                                                                   : FingerPhase::Move;
            Queue(FingerEvent{static_cast<std::int64_t>(event.tfinger.fingerId), at, phase});
            return true;
        }
        case SDL_KEYDOWN:
        case SDL_KEYUP: {
            // Repeats of a held key are swallowed, so a key gives one press and one release.
            if (event.key.repeat) return true;
            // The scancode names the physical key, so the keyboard layout does not change the
            // result.
            const std::string_view name = KeyControlName(event.key.keysym.scancode);
            if (!name.empty()) Queue(KeyEvent{std::string(name), event.type == SDL_KEYDOWN});
            return true;
        }
        case SDL_CONTROLLERAXISMOTION:
            // With no controller adopted the field is -1, and events from another pad are refused.
            if (event.caxis.which != controller) return false;
            HandleControllerAxis(event.caxis);
            return true;
        case SDL_CONTROLLERBUTTONDOWN:
        case SDL_CONTROLLERBUTTONUP:
            if (event.cbutton.which != controller) return false;
            HandleControllerButton(event.cbutton);
            return true;
        default:
            return false;
    }
}

void SdlInputBackend::HandleMouseButton(const SDL_MouseButtonEvent& button, const Viewport& viewport) {
    const char* name = MouseButtonName(button.button);
    if (!name) return;
    const bool down = button.type == SDL_MOUSEBUTTONDOWN;
    const glm::vec2 at = ToDrawable({button.x, button.y}, viewport);
    // The move goes first, so the pointer is already at the click's position when the button
    // changes.
    Queue(PointerMoveEvent{at});
    Queue(MouseButtonEvent{name, down});
    // A second press or a release without a press changes nothing for the finger, so its Down and
    // Up events stay paired.
    if (button.button != SDL_BUTTON_LEFT || leftHeld == down) return;
    leftHeld = down;
    Queue(FingerEvent{kMouseTouchId, at, down ? FingerPhase::Down : FingerPhase::Up});
}

void SdlInputBackend::HandleControllerAxis(const SDL_ControllerAxisEvent& axis) {
    // SDL reports one axis at a time but a stick event carries both, so the stick fields keep the
    // other axis's last value. A left y of 16384 is about 0.5 and is stored as -0.5, as up is
    // positive here.
    const float value = AxisValue(axis.value);
    switch (axis.axis) {
        case SDL_CONTROLLER_AXIS_LEFTX: leftStick.x = value; break;
        case SDL_CONTROLLER_AXIS_LEFTY: leftStick.y = -value; break;  // SDL's y grows downwards
        case SDL_CONTROLLER_AXIS_RIGHTX: rightStick.x = value; break;
        case SDL_CONTROLLER_AXIS_RIGHTY: rightStick.y = -value; break;
        case SDL_CONTROLLER_AXIS_TRIGGERLEFT: Queue(GamepadTriggerEvent{"leftTrigger", std::max(value, 0.0f)}); return;
        case SDL_CONTROLLER_AXIS_TRIGGERRIGHT: Queue(GamepadTriggerEvent{"rightTrigger", std::max(value, 0.0f)}); return;
        default: return;
    }
    // Triggers and unknown axes have returned by now, so whatever is not the left stick is the
    // right one.
    const bool left = axis.axis == SDL_CONTROLLER_AXIS_LEFTX || axis.axis == SDL_CONTROLLER_AXIS_LEFTY;
    Queue(GamepadStickEvent{left ? "leftStick" : "rightStick", left ? leftStick : rightStick});
}

void SdlInputBackend::HandleControllerButton(const SDL_ControllerButtonEvent& button) {
    const char* name = PadButtonName(button.button);
    if (!name) return;
    const bool down = button.type == SDL_CONTROLLERBUTTONDOWN;
    // Remembered so that DropController can release the buttons still down when the pad goes away.
    if (down) heldPadButtons.insert(name);
    else heldPadButtons.erase(name);
    Queue(GamepadButtonEvent{name, down});
}

bool SdlInputBackend::AdoptController(SDL_JoystickID instance) {
    // The first controller keeps its place until it is dropped; until then any other is refused.
    if (controller >= 0) return false;
    controller = instance;
    return true;
}

void SdlInputBackend::DropController(SDL_JoystickID instance) {
    // The second test matters when none is adopted: an instance of -1 would otherwise match the
    // empty field.
    if (instance != controller || controller < 0) return;
    controller = -1;
    // A pad that is gone sends no releases, so they are queued here; otherwise its buttons would
    // stay pressed.
    for (const std::string& name : heldPadButtons) Queue(GamepadButtonEvent{name, false});
    heldPadButtons.clear();
    // Sticks and triggers go back to rest for the same reason, and the next controller does not
    // start from an old axis value.
    leftStick = rightStick = glm::vec2(0.0f);
    Queue(GamepadStickEvent{"leftStick", leftStick});
    Queue(GamepadStickEvent{"rightStick", rightStick});
    Queue(GamepadTriggerEvent{"leftTrigger", 0.0f});
    Queue(GamepadTriggerEvent{"rightTrigger", 0.0f});
}

}  // namespace Engine::Sdl
