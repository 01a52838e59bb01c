/*
 * Finds a TextLabel and sets its text; the path version looks up a descendant and passes it to
 * ShowText, so a missing object or label changes nothing.
 */
#include "ui/framework/shown_text.h"

#include "engine/object/game_object.h"
#include "engine/object/transform.h"
#include "engine/ui/text_label.h"

namespace Quor::UI {

void ShowText(Engine::GameObject* object, const std::string& text) {
    if (!object) return;
    if (Engine::UI::TextLabel* label = object->GetComponent<Engine::UI::TextLabel>()) label->SetText(text);
}

void ShowTextUnder(Engine::GameObject& root, std::string_view path, const std::string& text) {
    if (Engine::Transform* child = root.GetTransform().Find(path)) ShowText(&child->GetGameObject(), text);
}

}  // namespace Quor::UI
