#pragma once
// Button: the toolkit's clickable control, a Selectable. It draws nothing
// itself; a click (what a pointer pressed and released over it does, or a
// script pressing it through its click path) goes to OnPointerClick, which
// raises OnClick while the button is interactable and its object active.
// A subclass overriding OnPointerClick (to play a sound first, say) calls
// the base to reach the listeners. Components that react keep their
// subscription; OnClick.Clear() removes every listener.

#include "engine/content/content_fwd.h"
#include "engine/event/multicast_event.h"
#include "engine/ui/pointer_handlers.h"
#include "engine/ui/selectable.h"

#include <string_view>

namespace Engine::UI {

class Button : public Selectable, public IPointerClickHandler {
public:
    MulticastEvent<> OnClick;

    // Whether a click now would be taken: interactable, enabled, object
    // active, and no canvas group above it that is not interactable.
    bool Clickable() const { return IsActiveAndEnabled() && IsInteractable(); }

    // One click as a pointer makes it: OnPointerClick runs while the button
    // is active and enabled (a subclass may answer a click on a disabled
    // button); answers whether the click was clickable, so the listeners
    // heard it.
    bool Click();

    // Raises OnClick when clickable.
    void OnPointerClick() override;

    // The click path: the button on the object at "Root/Child/Grandchild",
    // where Root is the first active object of that name in the scene. Null
    // when no object there carries a button.
    static Button* FindByPath(std::string_view path);
    // Clicks the button at the path; false when there is none or it is not clickable.
    static bool ClickPath(std::string_view path);

    static void Describe(Content::TypeBuilder<Button>& type);
};

// Registers Selectable, Button, Canvas, CanvasScaler, CanvasGroup, RectTransform, the layout
// groups and LayoutElement (idempotent).
void RegisterUiContent(Content::Registry& registry);

}  // namespace Engine::UI
