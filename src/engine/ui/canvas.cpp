/*
 * Canvases enter one program-wide list when enabled and leave it when disabled, and the drawing
 * passes are picked from that list. Nothing about nesting is stored: parent, root, mode, scale and
 * inherited order are found by climbing the transforms at each call, so they follow a reparenting
 * at once. Changes that can move elements between passes also mark the lists of CanvasElements
 * stale.
 */
#include "engine/ui/canvas.h"

#include "engine/content/type_builder.h"
#include "engine/object/game_object.h"
#include "engine/object/transform.h"
#include "engine/render/camera.h"
#include "engine/ui/canvas_elements.h"
#include "engine/ui/ui_overlay.h"

#include <algorithm>

namespace Engine::UI {
namespace {

std::vector<Canvas*>& EnabledCanvases() {
    static std::vector<Canvas*> canvases;
    return canvases;
}

}  // namespace

// A disabled canvas on the way up is passed over, so a canvas whose only ancestors are disabled
// counts as a root.
Canvas* Canvas::ParentCanvas() const {
    for (const Transform* at = GetTransform().Parent(); at; at = at->Parent())
        if (Canvas* canvas = at->GetGameObject().GetComponent<Canvas>(); canvas && canvas->IsActiveAndEnabled())
            return canvas;
    return nullptr;
}

namespace {
const Canvas& RootOf(const Canvas& canvas) {
    const Canvas* root = &canvas;
    while (const Canvas* above = root->ParentCanvas()) root = above;
    return *root;
}
}  // namespace

// An override ends the climb: under a root of order 5, a nested canvas with 9 answers 5, or 9 once
// it overrides.
int Canvas::SortingOrder() const {
    if (overrideSorting) return sortingOrder;
    const Canvas* above = ParentCanvas();
    return above ? above->SortingOrder() : sortingOrder;
}

Canvas::RenderMode Canvas::GetRenderMode() const { return RootOf(*this).renderMode; }

float Canvas::ScaleFactor() const {
    const float factor = RootOf(*this).scaleFactor;
    // A NaN fails the comparison too and reads as 1, so CanvasSize never divides by zero.
    return factor > 0.0f ? factor : 1.0f;
}

void Canvas::ScreenPasses(std::vector<Canvas*>& out) {
    out.clear();
    for (Canvas* canvas : EnabledCanvases())
        if (canvas->GetGameObject().ActiveInHierarchy() && canvas->IsScreenSpace() && canvas->OwnsPass())
            out.push_back(canvas);
    std::stable_sort(out.begin(), out.end(),
                     [](const Canvas* a, const Canvas* b) { return a->SortingOrder() < b->SortingOrder(); });
}

glm::vec2 Canvas::CanvasSize() const { return Camera::ScreenSize() / ScaleFactor(); }

const std::vector<Canvas*>& Canvas::Enabled() { return EnabledCanvases(); }

void Canvas::SetRenderMode(RenderMode mode) {
    renderMode = mode;
    CanvasElements::MarkChanged();
}

void Canvas::SetOverrideSorting(bool value) {
    overrideSorting = value;
    CanvasElements::MarkChanged();
}

void Canvas::OnEnable() {
    CanvasElements::MarkChanged();
    EnabledCanvases().push_back(this);
    UiOverlay::Install();
}

void Canvas::OnDisable() {
    std::erase(EnabledCanvases(), this);
    // The lists are keyed by address, so an entry left behind could be taken for that of a later
    // canvas at the same address.
    CanvasElements::Forget(*this);
    CanvasElements::MarkChanged();
}

void DescribeEnum(Content::EnumNames<Canvas::RenderMode>& names) {
    names.Add("ScreenSpaceOverlay", Canvas::RenderMode::ScreenSpaceOverlay)
        .Add("ScreenSpaceCamera", Canvas::RenderMode::ScreenSpaceCamera)
        .Add("WorldSpace", Canvas::RenderMode::WorldSpace);
}

void Canvas::Describe(Content::TypeBuilder<Canvas>& type) {
    type.Field("renderMode", &Canvas::renderMode)
        .Field("sortingOrder", &Canvas::sortingOrder)
        .Field("overrideSorting", &Canvas::overrideSorting);
}

}  // namespace Engine::UI
