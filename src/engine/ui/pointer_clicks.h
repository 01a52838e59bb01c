#pragma once
// PointerClicks: turns touches into clicks on screen-space UI. A finger that
// goes down over a raycast target (an Image or TextLabel with a
// RectTransform, on a screen-space canvas) picks the topmost one: the
// canvas of the highest sort order, and in it the element drawn last. From
// that element up to its canvas the first object with a Button or an
// IPointerClickHandler takes the press; lifting the finger over an element
// that leads to the same object clicks it (the Button when it has one). A
// mouse makes its clicks through the finger the window gives its left button.
//
// Off until enabled: headless runs and the bot press buttons through their
// click paths or UiAutomation. Enabling is counted; each Enable needs its
// Disable. A pointer may be heard on its own (EnableFor): UiAutomation's
// finger acts on the UI while the other fingers (the bot's stick) do not.

#include "engine/object/component.h"
#include "engine/object/ref.h"
#include "engine/ui/rect_transform.h"

#include <glm/vec2.hpp>

#include <cstdint>
#include <optional>

namespace Engine::UI {

class Button;
class IPointerClickHandler;

// What the pointer is over: the raycast target hit and the object that would
// take its click (none when nothing above the target takes clicks).
struct PointerTarget {
    Ref<GameObject> element;
    Ref<GameObject> clickTarget;
};

class PointerClicks {
public:
    static void Enable();
    static void Disable();
    static bool Enabled();
    // Hears one touch id even while not enabled; counted per id.
    static void EnableFor(std::int64_t touchId);
    static void DisableFor(std::int64_t touchId);

    // The topmost raycast target under a screen point (pixels, origin bottom left).
    static std::optional<PointerTarget> HitTest(glm::vec2 screenPoint);
    // An object's rectangle in screen pixels through its nearest canvas;
    // nothing when no screen-space canvas holds it.
    static std::optional<UiRect> ScreenRectOf(const GameObject& object);

    // Forgets the presses under way (reset hook); whoever enabled the clicks
    // (the window platform) still has them across a reset.
    static void Reset();
};

}  // namespace Engine::UI
