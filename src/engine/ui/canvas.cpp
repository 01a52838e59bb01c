#include "engine/ui/canvas.h"

#include "engine/content/type_builder.h"
#include "engine/window/screen.h"

#include <algorithm>

namespace Engine::UI {
namespace {
std::vector<Canvas*>& EnabledList() {
    static std::vector<Canvas*> canvases;
    return canvases;
}
}  // namespace

glm::vec2 Canvas::CanvasSize() const { return Screen::Size() / ScaleFactor(); }

const std::vector<Canvas*>& Canvas::Enabled() { return EnabledList(); }

void Canvas::OnEnable() { EnabledList().push_back(this); }
void Canvas::OnDisable() { std::erase(EnabledList(), this); }

void DescribeEnum(Content::EnumNames<Canvas::RenderMode>& names) {
    names.Add("ScreenSpaceOverlay", Canvas::RenderMode::ScreenSpaceOverlay)
        .Add("ScreenSpaceCamera", Canvas::RenderMode::ScreenSpaceCamera)
        .Add("WorldSpace", Canvas::RenderMode::WorldSpace);
}

void Canvas::Describe(Content::TypeBuilder<Canvas>& type) {
    type.Field("renderMode", &Canvas::renderMode)
        .Field("sortingOrder", &Canvas::sortingOrder)
        .Field("scaleFactor", &Canvas::scaleFactor);
}

}  // namespace Engine::UI
