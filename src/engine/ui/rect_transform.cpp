#include "engine/ui/rect_transform.h"

#include "engine/content/type_builder.h"
#include "engine/object/game_object.h"
#include "engine/object/transform.h"
#include "engine/ui/canvas.h"

#include <glm/common.hpp>

#include <cmath>

namespace Engine::UI {

void RectTransform::Describe(Content::TypeBuilder<RectTransform>& type) {
    type.Field("anchorMin", &RectTransform::anchorMin)
        .Field("anchorMax", &RectTransform::anchorMax)
        .Field("pivot", &RectTransform::pivot)
        .Field("sizeDelta", &RectTransform::sizeDelta);
}

Rect UiPlacement::ScreenRect() const {
    const glm::vec2 a = origin + scale * localRect.min;
    const glm::vec2 b = origin + scale * localRect.max;
    return Rect{glm::min(a, b), glm::max(a, b)};
}

bool UiPlacement::Contains(glm::vec2 screenPoint) const {
    if (std::abs(scale.x) < 1e-12f || std::abs(scale.y) < 1e-12f) return false;
    return localRect.Contains((screenPoint - origin) / scale);
}

UiPlacement PlaceOnScreen(const Transform& transform) {
    const GameObject& object = transform.GetGameObject();
    if (const Canvas* canvas = object.GetComponent<Canvas>()) {
        // A canvas spans the screen, centred on its local origin.
        const glm::vec2 size = canvas->CanvasSize();
        const float factor = canvas->ScaleFactor();
        return UiPlacement{canvas, Rect{-size * 0.5f, size * 0.5f}, size * 0.5f * factor, glm::vec2(factor)};
    }
    const Transform* parent = transform.Parent();
    if (!parent) return UiPlacement{};
    const UiPlacement outer = PlaceOnScreen(*parent);
    const glm::vec3 local = transform.LocalPosition();
    const glm::vec3 localScale = transform.LocalScale();
    const glm::vec2 offset(local.x, local.y);
    UiPlacement placement;
    placement.canvas = outer.canvas;
    placement.scale = outer.scale * glm::vec2(localScale.x, localScale.y);
    if (const RectTransform* rect = object.GetComponent<RectTransform>()) {
        const Rect& area = outer.localRect;
        const glm::vec2 anchorLow = area.min + rect->anchorMin * area.Size();
        const glm::vec2 anchorHigh = area.min + rect->anchorMax * area.Size();
        const glm::vec2 size = anchorHigh - anchorLow + rect->sizeDelta;
        const glm::vec2 pivotInParent = anchorLow + (anchorHigh - anchorLow) * rect->pivot + offset;
        placement.origin = outer.origin + outer.scale * pivotInParent;
        placement.localRect = Rect{-rect->pivot * size, (glm::vec2(1.0f) - rect->pivot) * size};
    } else {
        // A plain object spans its parent's rectangle, carried along by its position.
        placement.origin = outer.origin + outer.scale * offset;
        placement.localRect = outer.localRect;
    }
    return placement;
}

}  // namespace Engine::UI
