#pragma once
// Control paths as bindings write them: "<Device>/control[/part]".
//   <Touchscreen>: touch0..touch9 (position, pressed while touching),
//     touchN/press, touchN/position, primaryTouch, primaryTouch/press,
//     primaryTouch/tap (pressed while the primary touch lasts; the Tap and
//     MultiTap interactions time it), primaryTouch/position, press, position
//   <Mouse>: press (the left button), leftButton, rightButton, middleButton, position
//   <Pointer>: position (of the mouse or the primary touch, whichever moved
//     last), press (the left button or any touch)
//   <Keyboard>: anyKey, or a key by name ("w", "e", "leftShift")
//   <Gamepad>: leftStick, rightStick (with /up, /down, /left, /right, /x, /y),
//     leftTrigger, rightTrigger, and the buttons (buttonNorth, buttonSouth,
//     buttonEast, buttonWest, start, select, leftShoulder, rightShoulder,
//     leftStickPress, rightStickPress)

#include "engine/input/input_value.h"

#include <optional>
#include <string>
#include <string_view>

namespace Engine::Input {

class Devices;

struct ControlPath {
    enum class Kind {
        Touch, TouchPress, TouchPosition, PrimaryTouch, PrimaryTouchPress, PrimaryTouchPosition, AnyTouchPress,
        MouseButton, MousePosition, PointerPosition, PointerPress, Key, AnyKey, Stick, StickPart, Trigger, Button
    };
    std::string device;  // "Touchscreen", "Mouse", ...
    Kind kind = Kind::Key;
    int index = 0;       // the touch slot
    std::string name;    // key, button, stick or trigger
    char part = 0;       // 'u', 'd', 'l', 'r', 'x', 'y' of a stick
};

// The control the path names; none when it names no control we know.
std::optional<ControlPath> ParseControlPath(std::string_view path);
// What the control reads now.
InputValue ReadControl(const ControlPath& control, const Devices& devices);

}  // namespace Engine::Input
