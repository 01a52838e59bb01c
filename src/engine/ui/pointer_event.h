#pragma once
// What a pointer handler answers: the pointer's event as it stands, read
// through PointerEventData::Current() while a handler runs (null outside
// one). One pointer per finger, and one for the hovering mouse, which only
// enters and exits.
//
// Dragging: a finger pressed over an element with an IDragHandler on it or
// above it tells that object OnInitializePotentialDrag; once the finger has
// moved DragThreshold() pixels from where it went down, the object begins a
// drag, hears OnDrag on each move after, and OnEndDrag when the finger
// lifts. A drag ends the press's eligibility for a click.

#include "engine/object/game_object.h"
#include "engine/object/ref.h"

#include <glm/vec2.hpp>

#include <cstdint>

namespace Engine::UI {

struct PointerEventData {
    std::int64_t pointerId = 0;
    glm::vec2 position{0.0f};       // screen pixels, origin bottom left
    glm::vec2 pressPosition{0.0f};  // where it went down
    glm::vec2 delta{0.0f};          // moved since its last event
    bool eligibleForClick = false;  // a release now over the pressed object clicks it
    bool dragging = false;
    Ref<GameObject> pointerPress;   // the object it pressed
    Ref<GameObject> pointerDrag;    // the object it drags (or may drag)

    static const PointerEventData* Current();
    // Pixels a pressed finger moves before a drag begins (10 unless set).
    static float DragThreshold();
    static void SetDragThreshold(float pixels);
};

class IInitializePotentialDragHandler {
public:
    virtual void OnInitializePotentialDrag() = 0;

protected:
    ~IInitializePotentialDragHandler() = default;
};

class IBeginDragHandler {
public:
    virtual void OnBeginDrag() = 0;

protected:
    ~IBeginDragHandler() = default;
};

class IDragHandler {
public:
    virtual void OnDrag() = 0;

protected:
    ~IDragHandler() = default;
};

class IEndDragHandler {
public:
    virtual void OnEndDrag() = 0;

protected:
    ~IEndDragHandler() = default;
};

}  // namespace Engine::UI
