#pragma once
// One button of a global popup: its text key, colour and action.

#include <functional>
#include <string>

namespace Quor::UI {

enum class ButtonColor : int { Red = 0, Blue = 1, Green = 2, Teal = 3 };

struct PopupButtonConfig {
    std::string text;  // string-table key
    ButtonColor color = ButtonColor::Green;
    std::function<void()> callback;
};

}  // namespace Quor::UI
