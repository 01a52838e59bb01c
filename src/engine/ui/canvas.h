#pragma once
// Canvas: the root of a tree of UI objects. A screen-space canvas covers the
// whole screen and is drawn over the world, above the canvases of a lower
// sort order (ties in the order enabled); a world canvas sits in the scene
// like any object, one world unit per canvas unit times its object's scale.
// The scale factor turns canvas units into screen pixels (a CanvasScaler sets
// it; 1 when nothing does).

#include "engine/content/content_fwd.h"
#include "engine/object/component.h"

#include <glm/vec2.hpp>

#include <vector>

namespace Engine::UI {

class Canvas : public Component {
public:
    enum class RenderMode : int { ScreenSpaceOverlay = 0, ScreenSpaceCamera = 1, WorldSpace = 2 };

    RenderMode GetRenderMode() const { return renderMode; }
    void SetRenderMode(RenderMode mode) { renderMode = mode; }
    bool IsScreenSpace() const { return renderMode != RenderMode::WorldSpace; }

    int SortingOrder() const { return sortingOrder; }
    void SetSortingOrder(int order) { sortingOrder = order; }

    // Screen pixels per canvas unit; a value of 0 or less reads as 1.
    float ScaleFactor() const { return scaleFactor > 0.0f ? scaleFactor : 1.0f; }
    void SetScaleFactor(float factor) { scaleFactor = factor; }
    // The screen in canvas units (the screen's size over the scale factor);
    // a world canvas's own size is its RectTransform's.
    glm::vec2 CanvasSize() const;

    // The enabled canvases, in the order they were enabled.
    static const std::vector<Canvas*>& Enabled();

    static void Describe(Content::TypeBuilder<Canvas>& type);

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    RenderMode renderMode = RenderMode::ScreenSpaceOverlay;
    int sortingOrder = 0;
    float scaleFactor = 1.0f;
};

void DescribeEnum(Content::EnumNames<Canvas::RenderMode>& names);

}  // namespace Engine::UI
