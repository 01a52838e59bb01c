#include "engine/render/line_renderer.h"

#include "engine/content/registry.h"
#include "engine/content/type_builder.h"
#include "engine/log/log.h"

namespace Engine {

void LineRenderer::SetPositionCount(int count) {
    if (count < 0) {
        Log::Error("LineRenderer on {0}: position count {1} is negative; using 0", Name(), count);
        count = 0;
    }
    positions.resize(static_cast<std::size_t>(count), glm::vec3(0.0f));
}

void LineRenderer::SetPosition(int index, glm::vec3 position) {
    if (index < 0 || index >= PositionCount()) {
        Log::Error("LineRenderer on {0}: SetPosition index {1} is out of bounds (count {2})", Name(), index,
                   PositionCount());
        return;
    }
    positions[static_cast<std::size_t>(index)] = position;
}

glm::vec3 LineRenderer::GetPosition(int index) const {
    if (index < 0 || index >= PositionCount()) {
        Log::Error("LineRenderer on {0}: GetPosition index {1} is out of bounds (count {2})", Name(), index,
                   PositionCount());
        return glm::vec3(0.0f);
    }
    return positions[static_cast<std::size_t>(index)];
}

void LineRenderer::Describe(Content::TypeBuilder<LineRenderer>& type) {
    type.Field("positions", &LineRenderer::positions)
        .Field("widthMultiplier", &LineRenderer::widthMultiplier)
        .Field("useWorldSpace", &LineRenderer::useWorldSpace);
}

void RegisterLineRendererContent(Content::Registry& registry) {
    registry.RegisterComponent<LineRenderer>("LineRenderer");
}

}  // namespace Engine
