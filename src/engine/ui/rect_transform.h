#pragma once
// RectTransform: the rectangle a UI object covers within its parent's. The
// anchors (fractions of the parent's rectangle) give a reference area; the
// size is that area's plus sizeDelta; the pivot (a fraction of the object's
// own rectangle) sits at the anchors' pivot-weighted point moved by the
// object's Transform local position, so whatever moves a UI object through
// its Transform moves its rectangle. The Transform's local scale scales the
// rectangle and everything under it about the pivot.
//
// The local space of a UI object has its pivot at the origin; a Canvas's has
// the screen's centre there, and an object without a RectTransform keeps its
// parent's rectangle, moved by its local position.

#include "engine/content/content_fwd.h"
#include "engine/object/component.h"

#include <glm/vec2.hpp>

namespace Engine {
class Transform;
}

namespace Engine::UI {

class Canvas;

// An axis-aligned rectangle; min is its lower left corner.
struct Rect {
    glm::vec2 min{0.0f};
    glm::vec2 max{0.0f};

    glm::vec2 Size() const { return max - min; }
    glm::vec2 Center() const { return (min + max) * 0.5f; }
    bool Contains(glm::vec2 point) const {
        return point.x >= min.x && point.x <= max.x && point.y >= min.y && point.y <= max.y;
    }
};

class RectTransform : public Component {
public:
    glm::vec2 anchorMin{0.5f};
    glm::vec2 anchorMax{0.5f};
    glm::vec2 pivot{0.5f};
    glm::vec2 sizeDelta{100.0f};

    static void Describe(Content::TypeBuilder<RectTransform>& type);
};

// Where a UI object lies on the screen: its rectangle in its local space and
// the map from that space to screen pixels (origin bottom left).
struct UiPlacement {
    const Canvas* canvas = nullptr;  // the nearest canvas above (or on) the object; null outside any
    Rect localRect;
    glm::vec2 origin{0.0f};  // screen pixels of the local origin
    glm::vec2 scale{1.0f};   // screen pixels per local unit on each axis

    // The rectangle in screen pixels.
    Rect ScreenRect() const;
    // Whether a screen point falls inside the rectangle (false when the
    // rectangle is squashed flat by a zero scale).
    bool Contains(glm::vec2 screenPoint) const;
};

// The placement of the object of `transform` on the screen through its
// nearest canvas; canvas null when it has none.
UiPlacement PlaceOnScreen(const Transform& transform);

}  // namespace Engine::UI
