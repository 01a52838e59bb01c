/*
 * Lays points behind a moving object and draws them as a fading strip. LateUpdate ages the points,
 * drops the old ones and may add one at the object's position; Emit reads that list, oldest first,
 * and adds the object itself as the head.
 */
#include "engine/fx/trail_renderer.h"

#include "engine/object/transform.h"
#include "engine/runtime/time.h"

#include <glm/geometric.hpp>

#include <glm/vec4.hpp>

#include <algorithm>

namespace Engine {

void TrailRenderer::Awake() { points.reserve(kMaxPoints); }

void TrailRenderer::LateUpdate() {
    const float dt = static_cast<float>(Engine::Time::DeltaTime());
    // Ageing comes before the emitting check, so a trail that has stopped laying points still
    // fades away.
    for (Point& point : points) point.age += dt;
    std::erase_if(points, [this](const Point& point) { return point.age > time; });
    if (!emitting) return;
    const glm::vec3 position = GetTransform().Position();
    // Standing still lays nothing, even once the last point has faded.
    if (hasLaid && glm::distance(lastLaid, position) < minVertexDistance) return;
    // The oldest point makes room, which keeps the list within the storage reserved in Awake.
    if (points.size() == kMaxPoints) points.erase(points.begin());
    points.push_back({position, 0.0f});
    lastLaid = position;
    hasLaid = true;
}

}  // namespace Engine

namespace Engine {

void TrailRenderer::Emit(const CameraView& view, DynamicGeometry& out) const {
    // Kept between calls to reuse their storage, one set per thread, hence the clearing first.
    static thread_local std::vector<glm::vec3> strip;
    static thread_local std::vector<float> widths;
    static thread_local std::vector<glm::vec4> colors;
    strip.clear();
    widths.clear();
    colors.clear();
    const glm::vec4 start(startColor.r, startColor.g, startColor.b, startColor.a);
    const glm::vec4 end(endColor.r, endColor.g, endColor.b, endColor.a);
    const auto add = [&](glm::vec3 position, float age) {
        // With time 0.2, age 0.05 gives t 0.25, so a width going from 0.1 to 0 stands at 0.075. A
        // time of zero uses the end values.
        const float t = time > 0.0f ? std::clamp(age / time, 0.0f, 1.0f) : 1.0f;
        strip.push_back(position);
        widths.push_back(startWidth + (endWidth - startWidth) * t);
        colors.push_back(glm::mix(start, end, t));
    };
    // From the oldest point to the object itself, which is the trail's head.
    for (const Point& point : points) add(point.position, point.age);
    const glm::vec3 head = GetTransform().Position();
    if (emitting && head != points.back().position) add(head, 0.0f);
    AddFacingStrip(view, strip, widths, colors, out);
}

}  // namespace Engine
