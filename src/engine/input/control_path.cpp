/*
 * Turns the text of a binding path into a ControlPath, and reads the value such a control has at
 * this moment. ParseControlPath cuts the text into a device and its parts, leaves touch and
 * gamepad paths to their own parsers, and gives either a Kind with its details or nullopt.
 * ReadControl switches on that Kind and asks Devices for the matching state, so a new control
 * needs a branch in the parser and one in the reader. Nothing is kept between calls.
 */
#include "engine/input/control_path.h"

#include "engine/input/input_devices.h"

#include <algorithm>
#include <array>
#include <vector>

namespace Engine::Input {

namespace {

using Kind = ControlPath::Kind;

// ParseGamepad accepts a button only if it is listed here, and ReadControl passes the same name on
// to Devices::GamepadButton unchanged.
constexpr std::array<std::string_view, 10> kGamepadButtons = {
    "buttonNorth", "buttonSouth", "buttonEast", "buttonWest", "start",
    "select", "leftShoulder", "rightShoulder", "leftStickPress", "rightStickPress"};

// Always gives at least one part, so callers may read parts[0]; "a//b" gives "a", an empty part
// and "b". The parts are views into the caller's text and must not outlive it.
std::vector<std::string_view> Split(std::string_view text) {
    std::vector<std::string_view> parts;
    while (true) {
        const std::size_t slash = text.find('/');
        parts.push_back(text.substr(0, slash));
        if (slash == std::string_view::npos) break;
        text.remove_prefix(slash + 1);
    }
    return parts;
}

// Copies the device and name into strings, so the result does not depend on the path text the
// views point into.
std::optional<ControlPath> Make(std::string_view device, Kind kind, int index = 0, std::string_view name = {},
                                char part = 0) {
    return ControlPath{std::string(device), kind, index, std::string(name), part};
}

// An empty sub means there was no second part, because ParseControlPath has already turned away
// paths with an empty part.
std::optional<ControlPath> ParseTouchscreen(const std::vector<std::string_view>& parts) {
    const std::string_view control = parts[0];
    const std::string_view sub = parts.size() > 1 ? parts[1] : std::string_view{};
    if (parts.size() > 2) return std::nullopt;
    if (control == "press" && sub.empty()) return Make("Touchscreen", Kind::AnyTouchPress);
    if (control == "position" && sub.empty()) return Make("Touchscreen", Kind::PrimaryTouchPosition);
    if (control == "primaryTouch") {
        if (sub.empty()) return Make("Touchscreen", Kind::PrimaryTouch);
        if (sub == "press" || sub == "tap") return Make("Touchscreen", Kind::PrimaryTouchPress);
        if (sub == "position") return Make("Touchscreen", Kind::PrimaryTouchPosition);
        return std::nullopt;
    }
    // The size test comes first so that control[5] exists. It also limits the slot to one digit:
    // "touch3" gives index 3, while "touch12" falls through to none.
    if (control.size() == 6 && control.starts_with("touch") && control[5] >= '0' && control[5] <= '9') {
        const int index = control[5] - '0';
        if (sub.empty()) return Make("Touchscreen", Kind::Touch, index);
        if (sub == "press" || sub == "tap") return Make("Touchscreen", Kind::TouchPress, index);
        if (sub == "position") return Make("Touchscreen", Kind::TouchPosition, index);
    }
    return std::nullopt;
}

std::optional<ControlPath> ParseGamepad(const std::vector<std::string_view>& parts) {
    const std::string_view control = parts[0];
    if (control == "leftStick" || control == "rightStick") {
        if (parts.size() == 1) return Make("Gamepad", Kind::Stick, 0, control);
        if (parts.size() > 2) return std::nullopt;
        const std::string_view sub = parts[1];
        // The first letters of these six names all differ, so one char is enough to tell the parts
        // apart in ReadControl.
        if (sub == "up" || sub == "down" || sub == "left" || sub == "right" || sub == "x" || sub == "y")
            return Make("Gamepad", Kind::StickPart, 0, control, sub[0]);
        return std::nullopt;
    }
    if (parts.size() != 1) return std::nullopt;
    if (control == "leftTrigger" || control == "rightTrigger") return Make("Gamepad", Kind::Trigger, 0, control);
    if (std::find(kGamepadButtons.begin(), kGamepadButtons.end(), control) != kGamepadButtons.end())
        return Make("Gamepad", Kind::Button, 0, control);
    return std::nullopt;
}

}  // namespace

// For "<Gamepad>/leftStick/up" close is 8, the device is the 7 characters from 1, and the rest
// from 10 splits into "leftStick" and "up". That becomes a StickPart with name "leftStick" and
// part 'u'.
std::optional<ControlPath> ParseControlPath(std::string_view path) {
    if (!path.starts_with('<')) return std::nullopt;
    const std::size_t close = path.find(">/");
    if (close == std::string_view::npos) return std::nullopt;
    const std::string_view device = path.substr(1, close - 1);
    const std::vector<std::string_view> parts = Split(path.substr(close + 2));
    if (std::any_of(parts.begin(), parts.end(), [](std::string_view part) { return part.empty(); }))
        return std::nullopt;
    const std::string_view control = parts[0];
    if (device == "Touchscreen") return ParseTouchscreen(parts);
    if (device == "Gamepad") return ParseGamepad(parts);
    // Mouse, Pointer and Keyboard controls have no sub-parts, so a longer path names nothing here.
    if (parts.size() != 1) return std::nullopt;
    if (device == "Mouse") {
        // Stored under the button's real name, so ReadControl needs no special case for "press".
        if (control == "press") return Make(device, Kind::MouseButton, 0, "leftButton");
        if (control == "leftButton" || control == "rightButton" || control == "middleButton")
            return Make(device, Kind::MouseButton, 0, control);
        if (control == "position") return Make(device, Kind::MousePosition);
        return std::nullopt;
    }
    if (device == "Pointer") {
        if (control == "position") return Make(device, Kind::PointerPosition);
        if (control == "press") return Make(device, Kind::PointerPress);
        return std::nullopt;
    }
    if (device == "Keyboard") {
        if (control == "anyKey") return Make(device, Kind::AnyKey);
        // The key name is kept as written; it is not compared with a list here.
        return Make(device, Kind::Key, 0, control);
    }
    return std::nullopt;
}

InputValue ReadControl(const ControlPath& control, const Devices& devices) {
    auto press = [](bool pressed) { return InputValue::Scalar(pressed ? 1.0f : 0.0f); };
    switch (control.kind) {
        case Kind::Touch: {
            const TouchSlot& touch = devices.Touch(control.index);
            return InputValue::Positional(touch.position, touch.touching);
        }
        case Kind::TouchPress: return press(devices.Touch(control.index).touching);
        case Kind::TouchPosition: return InputValue::Vector(devices.Touch(control.index).position);
        case Kind::PrimaryTouch: {
            const TouchSlot& touch = devices.Touch(devices.PrimaryTouch());
            return InputValue::Positional(touch.position, touch.touching);
        }
        // A negative index from PrimaryTouch means that no touch is primary.
        case Kind::PrimaryTouchPress: return press(devices.PrimaryTouch() >= 0);
        case Kind::PrimaryTouchPosition: return InputValue::Vector(devices.Touch(devices.PrimaryTouch()).position);
        case Kind::AnyTouchPress: return press(devices.AnyTouch());
        case Kind::MouseButton: return press(devices.MouseButton(control.name));
        case Kind::MousePosition: return InputValue::Vector(devices.MousePosition());
        case Kind::PointerPosition: return InputValue::Vector(devices.PointerPosition());
        case Kind::PointerPress: return press(devices.MouseButton("leftButton") || devices.AnyTouch());
        case Kind::Key: return press(devices.Key(control.name));
        case Kind::AnyKey: return press(devices.AnyKey());
        case Kind::Stick: return InputValue::Vector(devices.GamepadStick(control.name));
        case Kind::StickPart: {
            const glm::vec2 stick = devices.GamepadStick(control.name);
            // The four directions are halves clamped at zero: with stick.y at -0.6, up reads 0 and
            // down reads 0.6. The axes x and y keep their sign, and default stands for 'y', the
            // one letter left.
            switch (control.part) {
                case 'u': return InputValue::Scalar(std::max(0.0f, stick.y));
                case 'd': return InputValue::Scalar(std::max(0.0f, -stick.y));
                case 'l': return InputValue::Scalar(std::max(0.0f, -stick.x));
                case 'r': return InputValue::Scalar(std::max(0.0f, stick.x));
                case 'x': return InputValue::Scalar(stick.x);
                default: return InputValue::Scalar(stick.y);
            }
        }
        case Kind::Trigger: return InputValue::Scalar(devices.GamepadTrigger(control.name));
        case Kind::Button: return press(devices.GamepadButton(control.name));
    }
    return {};
}

}  // namespace Engine::Input
