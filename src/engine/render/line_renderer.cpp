/*
 * Stores a polyline's points and turns them into a camera-facing strip on each Emit. The setters
 * only change fields; world positions, widths and colours are worked out anew when drawing, so a
 * moved object or an edited point needs no further call. Bad counts and indices are logged and
 * then handled without throwing.
 */
#include "engine/render/line_renderer.h"

#include "engine/content/registry.h"
#include "engine/content/type_builder.h"
#include "engine/render/material.h"
#include "engine/log/log.h"
#include "engine/object/transform.h"

#include <glm/vec4.hpp>

#include <vector>

namespace Engine {

void LineRenderer::SetPositionCount(int count) {
    if (count < 0) {
        Log::Error("LineRenderer on {0}: position count {1} is negative; using 0", Name(), count);
        count = 0;
    }
    // The cast to an unsigned size is why negative counts are replaced first: -1 would become an
    // enormous size.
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

// The sorting point is the mean of the points, or the object's position when there are none, which
// avoids dividing by zero. Points in object space are averaged first, so only one point has to be
// transformed.
glm::vec3 LineRenderer::SortPosition() const {
    if (positions.empty()) return GetTransform().Position();
    glm::vec3 sum(0.0f);
    for (const glm::vec3& point : positions) sum += point;
    const glm::vec3 centre = sum / static_cast<float>(positions.size());
    return useWorldSpace ? centre : GetTransform().TransformPoint(centre);
}

void LineRenderer::Emit(const CameraView& view, DynamicGeometry& out) const {
    // Scratch lists kept between calls so that their memory is reused, one set per thread. Their
    // old contents don't matter: each element up to count is written again below.
    static thread_local std::vector<glm::vec3> points;
    static thread_local std::vector<float> widths;
    static thread_local std::vector<glm::vec4> colors;
    const std::size_t count = positions.size();
    points.resize(count);
    widths.assign(count, widthMultiplier);
    colors.resize(count);
    const glm::vec4 start(startColor.r, startColor.g, startColor.b, startColor.a);
    const glm::vec4 end(endColor.r, endColor.g, endColor.b, endColor.a);
    for (std::size_t i = 0; i < count; ++i) {
        points[i] = useWorldSpace ? positions[i] : GetTransform().TransformPoint(positions[i]);
        // Colour follows the point's index, not the distance along the line: three points get 0,
        // 0.5 and 1 however they are spaced. A single point takes the start colour, avoiding 0 /
        // 0.
        colors[i] = glm::mix(start, end, count > 1 ? static_cast<float>(i) / static_cast<float>(count - 1) : 0.0f);
    }
    AddFacingStrip(view, points, widths, colors, out);
}

void LineRenderer::Describe(Content::TypeBuilder<LineRenderer>& type) {
    type.Field("positions", &LineRenderer::positions)
        .Field("widthMultiplier", &LineRenderer::widthMultiplier)
        .Field("useWorldSpace", &LineRenderer::useWorldSpace)
        .Field("startColor", &LineRenderer::startColor)
        .Field("endColor", &LineRenderer::endColor);
    DescribeMaterial(type);
}

void RegisterLineRendererContent(Content::Registry& registry) {
    registry.RegisterComponent<LineRenderer>("LineRenderer");
}

}  // namespace Engine
