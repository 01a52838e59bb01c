#include "engine/fx/trail_renderer.h"

#include "engine/object/transform.h"
#include "engine/runtime/time.h"

#include <glm/geometric.hpp>

#include <algorithm>

namespace Engine {

void TrailRenderer::Awake() { points.reserve(kMaxPoints); }

void TrailRenderer::LateUpdate() {
    const float dt = static_cast<float>(Engine::Time::DeltaTime());
    for (Point& point : points) point.age += dt;
    std::erase_if(points, [this](const Point& point) { return point.age > time; });
    if (!emitting) return;
    const glm::vec3 position = GetTransform().Position();
    // Standing still lays nothing, even once the last point has faded.
    if (hasLaid && glm::distance(lastLaid, position) < minVertexDistance) return;
    if (points.size() == kMaxPoints) points.erase(points.begin());
    points.push_back({position, 0.0f});
    lastLaid = position;
    hasLaid = true;
}

}  // namespace Engine
