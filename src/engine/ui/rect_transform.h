#pragma once
// RectTransform: where a UI element sits inside its parent's rectangle. Its
// anchors pick a point or an area of the parent (0,0 its bottom-left, 1,1
// its top-right); sizeDelta adds to the anchored area's size, and the pivot
// (its own 0..1 point) sits at the anchors' pivot point moved by
// anchoredPosition. All in canvas units, y up. An element without one takes
// its parent's rectangle moved by its transform's local x and y.
//
// The offsets are another view of the same numbers: offsetMin is the lower
// left corner's distance from the lower left anchor, offsetMax the upper
// right corner's from the upper right anchor; setting one keeps the other.
// A change of its numbers, and its object's activation, marks the layout
// its parent belongs to for a rebuild (layout_rebuilder.h); setting a value
// it already has marks nothing.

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

// Where two rectangles overlap; an empty rectangle (max at min) where they do not.
inline UiRect Intersection(const UiRect& a, const UiRect& b) {
    const glm::vec2 low{a.min.x > b.min.x ? a.min.x : b.min.x, a.min.y > b.min.y ? a.min.y : b.min.y};
    glm::vec2 high{a.max.x < b.max.x ? a.max.x : b.max.x, a.max.y < b.max.y ? a.max.y : b.max.y};
    high = {high.x < low.x ? low.x : high.x, high.y < low.y ? low.y : high.y};
    return {low, high};
}

class RectTransform : public Component {
public:
    glm::vec2 AnchorMin() const { return anchorMin; }
    void SetAnchorMin(glm::vec2 value) { Change(anchorMin, value); }
    glm::vec2 AnchorMax() const { return anchorMax; }
    void SetAnchorMax(glm::vec2 value) { Change(anchorMax, value); }
    glm::vec2 Pivot() const { return pivot; }
    void SetPivot(glm::vec2 value) { Change(pivot, value); }
    glm::vec2 AnchoredPosition() const { return anchoredPosition; }
    void SetAnchoredPosition(glm::vec2 value) { Change(anchoredPosition, value); }
    glm::vec2 SizeDelta() const { return sizeDelta; }
    void SetSizeDelta(glm::vec2 value) { Change(sizeDelta, value); }

    glm::vec2 OffsetMin() const { return anchoredPosition - sizeDelta * pivot; }
    glm::vec2 OffsetMax() const { return anchoredPosition + sizeDelta * (glm::vec2(1.0f) - pivot); }
    void SetOffsetMin(glm::vec2 value);
    void SetOffsetMax(glm::vec2 value);

    // Sets position and size as a layout group places it: marks nothing.
    void PlaceByLayout(glm::vec2 anchor, glm::vec2 position, glm::vec2 size);

    // Its rectangle inside a parent rectangle.
    UiRect Resolve(const UiRect& parent) const;

    // An object's rectangle in its canvas's units, walking up to the canvas
    // (whose rectangle is its whole size); an object under no canvas is
    // resolved inside an empty rectangle at the origin.
    static UiRect CanvasRectOf(const GameObject& object);

    static void Describe(Content::TypeBuilder<RectTransform>& type);

protected:
    void OnEnable() override;
    void OnDisable() override;
    // A rectangle going away (even a disabled one) changes where its object sits.
    void OnDestroy() override;

private:
    void Change(glm::vec2& field, glm::vec2 value);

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
