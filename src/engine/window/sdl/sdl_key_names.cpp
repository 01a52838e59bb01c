/*
 * Maps an SDL scancode to the control name the input system knows, or to an empty view. Letters,
 * digits, function keys and number pad digits sit in unbroken scancode runs, so they are found by
 * subtracting the run's first code; the remaining keys come from a small table searched in order.
 * The views handed out point at string literals or at strings built once on the first call, so
 * callers need not copy them while the program runs.
 */
#include "engine/window/sdl/sdl_key_names.h"

#include <array>
#include <string>

namespace Engine::Sdl {
namespace {

struct NamedKey {
    SDL_Scancode scancode;
    std::string_view name;
};

// Each scancode appears once, so the order of rows has no effect on the result. Number pad enter
// is listed here because its code lies just before the run that starts at number pad 1.
constexpr std::array kNamedKeys{
    NamedKey{SDL_SCANCODE_SPACE, "space"},         NamedKey{SDL_SCANCODE_RETURN, "enter"},
    NamedKey{SDL_SCANCODE_TAB, "tab"},             NamedKey{SDL_SCANCODE_ESCAPE, "escape"},
    NamedKey{SDL_SCANCODE_BACKSPACE, "backspace"}, NamedKey{SDL_SCANCODE_DELETE, "delete"},
    NamedKey{SDL_SCANCODE_GRAVE, "backquote"},     NamedKey{SDL_SCANCODE_APOSTROPHE, "quote"},
    NamedKey{SDL_SCANCODE_SEMICOLON, "semicolon"}, NamedKey{SDL_SCANCODE_COMMA, "comma"},
    NamedKey{SDL_SCANCODE_PERIOD, "period"},       NamedKey{SDL_SCANCODE_SLASH, "slash"},
    NamedKey{SDL_SCANCODE_BACKSLASH, "backslash"}, NamedKey{SDL_SCANCODE_LEFTBRACKET, "leftBracket"},
    NamedKey{SDL_SCANCODE_RIGHTBRACKET, "rightBracket"}, NamedKey{SDL_SCANCODE_MINUS, "minus"},
    NamedKey{SDL_SCANCODE_EQUALS, "equals"},       NamedKey{SDL_SCANCODE_UP, "upArrow"},
    NamedKey{SDL_SCANCODE_DOWN, "downArrow"},      NamedKey{SDL_SCANCODE_LEFT, "leftArrow"},
    NamedKey{SDL_SCANCODE_RIGHT, "rightArrow"},    NamedKey{SDL_SCANCODE_LSHIFT, "leftShift"},
    NamedKey{SDL_SCANCODE_RSHIFT, "rightShift"},   NamedKey{SDL_SCANCODE_LCTRL, "leftCtrl"},
    NamedKey{SDL_SCANCODE_RCTRL, "rightCtrl"},     NamedKey{SDL_SCANCODE_LALT, "leftAlt"},
    NamedKey{SDL_SCANCODE_RALT, "rightAlt"},       NamedKey{SDL_SCANCODE_LGUI, "leftMeta"},
    NamedKey{SDL_SCANCODE_RGUI, "rightMeta"},      NamedKey{SDL_SCANCODE_CAPSLOCK, "capsLock"},
    NamedKey{SDL_SCANCODE_HOME, "home"},           NamedKey{SDL_SCANCODE_END, "end"},
    NamedKey{SDL_SCANCODE_PAGEUP, "pageUp"},       NamedKey{SDL_SCANCODE_PAGEDOWN, "pageDown"},
    NamedKey{SDL_SCANCODE_INSERT, "insert"},       NamedKey{SDL_SCANCODE_KP_ENTER, "numpadEnter"},
};

// Letters, digits, function keys and the number pad, which SDL numbers in runs.
struct KeyRuns {
    std::array<std::string, 26> letters;
    // The index is the distance from the run's first scancode, so 0 comes last: i = 0 gives "1", i
    // = 8 gives "9", and i = 9 gives 10 % 10, "0".
    std::array<std::string, 10> digits;     // SDL runs 1..9, 0
    std::array<std::string, 12> functions;  // f1..f12
    std::array<std::string, 10> numpad;     // SDL runs 1..9, 0
    KeyRuns() {
        for (int i = 0; i < 26; ++i) letters[i] = std::string(1, static_cast<char>('a' + i));
        for (int i = 0; i < 10; ++i) digits[i] = std::to_string((i + 1) % 10);
        for (int i = 0; i < 12; ++i) functions[i] = "f" + std::to_string(i + 1);
        for (int i = 0; i < 10; ++i) numpad[i] = "numpad" + std::to_string((i + 1) % 10);
    }
};

}  // namespace

std::string_view KeyControlName(SDL_Scancode scancode) {
    // Static because the returned views point into these strings; a local object would leave them
    // dangling.
    static const KeyRuns runs;
    const int code = static_cast<int>(scancode);
    // Both ends are checked before subtracting, which keeps the index inside the array: C is two
    // past A, so it reads letters[2], "c".
    if (code >= SDL_SCANCODE_A && code <= SDL_SCANCODE_Z) return runs.letters[code - SDL_SCANCODE_A];
    if (code >= SDL_SCANCODE_1 && code <= SDL_SCANCODE_0) return runs.digits[code - SDL_SCANCODE_1];
    if (code >= SDL_SCANCODE_F1 && code <= SDL_SCANCODE_F12) return runs.functions[code - SDL_SCANCODE_F1];
    if (code >= SDL_SCANCODE_KP_1 && code <= SDL_SCANCODE_KP_0) return runs.numpad[code - SDL_SCANCODE_KP_1];
    for (const NamedKey& key : kNamedKeys)
        if (key.scancode == scancode) return key.name;
    // A default view has size 0 and a null data pointer, so test it with empty() and do not pass
    // data() on as a C string.
    return {};
}

}  // namespace Engine::Sdl
