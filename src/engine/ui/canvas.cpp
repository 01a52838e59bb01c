#include "engine/ui/canvas.h"

#include "engine/content/type_builder.h"
#include "engine/render/camera.h"
#include "engine/ui/ui_overlay.h"

#include <algorithm>

namespace Engine::UI {
namespace {

std::vector<Canvas*>& EnabledCanvases() {
    static std::vector<Canvas*> canvases;
    return canvases;
}

}  // namespace

glm::vec2 Canvas::CanvasSize() const { return Camera::ScreenSize() / ScaleFactor(); }

const std::vector<Canvas*>& Canvas::Enabled() { return EnabledCanvases(); }

void Canvas::OnEnable() {
    EnabledCanvases().push_back(this);
    UiOverlay::Install();
}

void Canvas::OnDisable() { std::erase(EnabledCanvases(), this); }

void DescribeEnum(Content::EnumNames<Canvas::RenderMode>& names) {
    names.Add("ScreenSpaceOverlay", Canvas::RenderMode::ScreenSpaceOverlay)
        .Add("ScreenSpaceCamera", Canvas::RenderMode::ScreenSpaceCamera)
        .Add("WorldSpace", Canvas::RenderMode::WorldSpace);
}

void Canvas::Describe(Content::TypeBuilder<Canvas>& type) {
    type.Field("renderMode", &Canvas::renderMode).Field("sortingOrder", &Canvas::sortingOrder);
}

}  // namespace Engine::UI
