#pragma once
// Button: the toolkit's clickable control. It draws nothing itself; a click
// (what a pointer pressed and released over it does, or a script pressing it
// through its click path) raises OnClick while the button is interactable
// and its object active. Components that react keep their subscription.

#include "engine/content/content_fwd.h"
#include "engine/event/multicast_event.h"
#include "engine/object/component.h"

#include <string_view>

namespace Engine::UI {

class Button : public Component {
public:
    MulticastEvent<> OnClick;

    bool Interactable() const { return interactable; }
    void SetInteractable(bool value) { interactable = value; }
    // Whether a click now would be taken: interactable, enabled, object
    // active, and no canvas group above it that is not interactable.
    bool Clickable() const;

    // One click: raises OnClick and answers true when clickable; false, with
    // nothing raised, otherwise.
    bool Click();

    // The click path: the button on the object at "Root/Child/Grandchild",
    // where Root is the first active object of that name in the scene. Null
    // when no object there carries a button.
    static Button* FindByPath(std::string_view path);
    // Clicks the button at the path; false when there is none or it is not clickable.
    static bool ClickPath(std::string_view path);

    static void Describe(Content::TypeBuilder<Button>& type);

private:
    bool interactable = true;
};

// Registers Button, Canvas, CanvasScaler, CanvasGroup and RectTransform (idempotent).
void RegisterUiContent(Content::Registry& registry);

}  // namespace Engine::UI
