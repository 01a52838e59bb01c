#pragma once
// Screens keep their texts as strings (what tests and callers read) and show
// them through the TextLabels their content authors. These write a text into
// the label on an object, or on a named descendant; an object without a label
// shows nothing, which a screen authored without that text expects.

#include <string>
#include <string_view>

namespace Engine {
class GameObject;
}

namespace Quor::UI {

void ShowText(Engine::GameObject* object, const std::string& text);
void ShowTextUnder(Engine::GameObject& root, std::string_view path, const std::string& text);

}  // namespace Quor::UI
