#pragma once
// RectTransform: where a UI element sits inside its parent's rectangle. Its
// anchors pick a point or an area of the parent (0,0 its bottom-left, 1,1
// its top-right); sizeDelta adds to the anchored area's size, and the pivot
// (its own 0..1 point) sits at the anchors' pivot point moved by
// anchoredPosition. All in canvas units, y up. An element without one takes
// its parent's rectangle moved by its transform's local x and y.

#include "engine/content/content_fwd.h"
#include "engine/object/component.h"

#include <glm/vec2.hpp>

namespace Engine::UI {

struct UiRect {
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
    glm::vec2 AnchorMin() const { return anchorMin; }
    void SetAnchorMin(glm::vec2 value) { anchorMin = value; }
    glm::vec2 AnchorMax() const { return anchorMax; }
    void SetAnchorMax(glm::vec2 value) { anchorMax = value; }
    glm::vec2 Pivot() const { return pivot; }
    void SetPivot(glm::vec2 value) { pivot = value; }
    glm::vec2 AnchoredPosition() const { return anchoredPosition; }
    void SetAnchoredPosition(glm::vec2 value) { anchoredPosition = value; }
    glm::vec2 SizeDelta() const { return sizeDelta; }
    void SetSizeDelta(glm::vec2 value) { sizeDelta = value; }

    // Its rectangle inside a parent rectangle.
    UiRect Resolve(const UiRect& parent) const;

    // An object's rectangle in its canvas's units, walking up to the canvas
    // (whose rectangle is its whole size); an object under no canvas is
    // resolved inside an empty rectangle at the origin.
    static UiRect CanvasRectOf(const GameObject& object);

    static void Describe(Content::TypeBuilder<RectTransform>& type);

private:
    glm::vec2 anchorMin{0.5f};
    glm::vec2 anchorMax{0.5f};
    glm::vec2 pivot{0.5f};
    glm::vec2 anchoredPosition{0.0f};
    glm::vec2 sizeDelta{100.0f};
};

// An element's rectangle inside its parent's: its RectTransform's, else the
// parent's moved by the transform's local x and y.
UiRect ElementRect(const GameObject& object, const UiRect& parent);

}  // namespace Engine::UI
