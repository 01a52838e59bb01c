/*
 * Works out UI rectangles from anchors, pivot and size inside a parent rectangle, and announces
 * changes to those numbers. The setters write the fields, then tell CanvasElements of each change
 * and LayoutRebuilder only while the component is active and enabled. CanvasRectOf climbs the
 * parents to the outermost canvas, and each level on the way back is resolved inside the one above
 * it.
 */
#include "engine/ui/rect_transform.h"

#include "engine/content/type_builder.h"
#include "engine/object/game_object.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_elements.h"
#include "engine/ui/layout_rebuilder.h"

namespace Engine::UI {

void RectTransform::Change(glm::vec2& field, glm::vec2 value) {
    if (field == value) return;
    field = value;
    CanvasElements::MarkChanged();
    if (IsActiveAndEnabled()) LayoutRebuilder::MarkForRebuild(*this);
}

void RectTransform::SetOffsetMin(glm::vec2 value) {
    const glm::vec2 offset = value - OffsetMin();
    if (offset == glm::vec2(0.0f)) return;
    // The size shrinks by the offset and the pivot point moves by the share of it right of and
    // above the pivot, so the upper right corner stays put. With size 100, pivot 0.5 and position
    // 0, moving the minimum from -50 to -30 gives size 80 and position 10: the maximum is still
    // 50.
    sizeDelta -= offset;
    CanvasElements::MarkChanged();
    anchoredPosition += offset * (glm::vec2(1.0f) - pivot);
    if (IsActiveAndEnabled()) LayoutRebuilder::MarkForRebuild(*this);
}

void RectTransform::SetOffsetMax(glm::vec2 value) {
    const glm::vec2 offset = value - OffsetMax();
    if (offset == glm::vec2(0.0f)) return;
    sizeDelta += offset;
    CanvasElements::MarkChanged();
    anchoredPosition += offset * pivot;
    if (IsActiveAndEnabled()) LayoutRebuilder::MarkForRebuild(*this);
}

void RectTransform::PlaceByLayout(glm::vec2 anchor, glm::vec2 position, glm::vec2 size) {
    // With both anchors on one point the anchored area is empty, so sizeDelta is the whole size
    // whatever the parent measures.
    anchorMin = anchorMax = anchor;
    anchoredPosition = position;
    sizeDelta = size;
    CanvasElements::MarkChanged();
}

// An element appearing or going changes the layout it sits in.
void RectTransform::OnEnable() {
    CanvasElements::MarkChanged();
    LayoutRebuilder::MarkForRebuild(*this);
}
void RectTransform::OnDisable() {
    CanvasElements::MarkChanged();
    LayoutRebuilder::MarkForRebuild(*this);
}

void RectTransform::OnDestroy() { CanvasElements::MarkChanged(); }

UiRect RectTransform::Resolve(const UiRect& parent) const {
    const glm::vec2 size = parent.Size();
    const glm::vec2 low = parent.min + anchorMin * size;
    const glm::vec2 high = parent.min + anchorMax * size;
    // For a parent 200 wide, anchors 0 and 1, sizeDelta -20, pivot 0.5 and position 0, the width
    // is 180 and the pivot lands at 100, giving 10 to 190.
    const glm::vec2 own = (high - low) + sizeDelta;
    const glm::vec2 pivotAt = low + (high - low) * pivot + anchoredPosition;
    const glm::vec2 min = pivotAt - own * pivot;
    return {min, min + own};
}

UiRect ElementRect(const GameObject& object, const UiRect& parent) {
    if (const RectTransform* rect = object.GetComponent<RectTransform>()) return rect->Resolve(parent);
    const glm::vec3 local = object.GetTransform().LocalPosition();
    const glm::vec2 offset(local.x, local.y);
    return {parent.min + offset, parent.max + offset};
}

UiRect RectTransform::CanvasRectOf(const GameObject& object) {
    // Only a canvas with no parent canvas ends the climb; a nested one is resolved like any other
    // element.
    if (const Canvas* canvas = object.GetComponent<Canvas>(); canvas && !canvas->ParentCanvas()) {
        if (canvas->IsScreenSpace()) return {glm::vec2(0.0f), canvas->CanvasSize()};
        const RectTransform* own = object.GetComponent<RectTransform>();
        const glm::vec2 size = own ? own->SizeDelta() : glm::vec2(0.0f);
        // Off screen space the canvas is centred on the origin: a size of 400 by 200 runs from
        // (-200, -100) to (200, 100).
        return {-size * 0.5f, size * 0.5f};
    }
    const Transform* parent = object.GetTransform().Parent();
    const UiRect outer = parent ? CanvasRectOf(parent->GetGameObject()) : UiRect{};
    return ElementRect(object, outer);
}

void RectTransform::Describe(Content::TypeBuilder<RectTransform>& type) {
    type.Field("anchorMin", &RectTransform::anchorMin)
        .Field("anchorMax", &RectTransform::anchorMax)
        .Field("pivot", &RectTransform::pivot)
        .Field("anchoredPosition", &RectTransform::anchoredPosition)
        .Field("sizeDelta", &RectTransform::sizeDelta);
}

}  // namespace Engine::UI
