#pragma once
// Canvas: the root of a tree of UI objects. A screen-space canvas covers the
// whole screen and is drawn over the world, above the canvases of a lower
// sort order (ties in the order enabled); a world canvas sits in the scene
// like any object, one world unit per canvas unit times its object's scale.
// The scale factor turns canvas units into screen pixels (a CanvasScaler sets
// it; 1 when nothing does).
//
// A canvas under another is part of it: placed by its RectTransform, drawn
// with the canvas above at its place in the tree, in its render mode and at
// its scale; unless it overrides the sorting, when it is drawn (and hit) as
// a pass of its own at its own sorting order. A canvas component that is
// not enabled draws nothing of its tree.

#include "engine/content/content_fwd.h"
#include "engine/object/component.h"

#include <glm/vec2.hpp>

#include <vector>

namespace Engine::UI {

class Canvas : public Component {
public:
    enum class RenderMode : int { ScreenSpaceOverlay = 0, ScreenSpaceCamera = 1, WorldSpace = 2 };

    // A nested canvas takes its root canvas's mode.
    RenderMode GetRenderMode() const;
    void SetRenderMode(RenderMode mode);
    bool IsScreenSpace() const { return GetRenderMode() != RenderMode::WorldSpace; }

    // Its own order when it starts a pass, else the order of the canvas above.
    int SortingOrder() const;
    void SetSortingOrder(int order) { sortingOrder = order; }
    bool OverrideSorting() const { return overrideSorting; }
    void SetOverrideSorting(bool value);
    // The enabled canvas above it, or null for a root canvas.
    Canvas* ParentCanvas() const;
    // Whether it is drawn as a pass of its own: a root canvas, or a nested
    // one overriding the sorting.
    bool OwnsPass() const { return overrideSorting || !ParentCanvas(); }
    // The screen-space canvases that own a pass, in drawing order: by
    // sorting order, ties in the order enabled.
    static void ScreenPasses(std::vector<Canvas*>& out);

    // Screen pixels per canvas unit; a value of 0 or less reads as 1. A
    // nested canvas takes its root canvas's.
    float ScaleFactor() const;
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
    bool overrideSorting = false;
    float scaleFactor = 1.0f;
};

void DescribeEnum(Content::EnumNames<Canvas::RenderMode>& names);

}  // namespace Engine::UI
