#pragma once
// TrailRenderer: the points a moving object leaves behind, each fading out
// `time` seconds after it was laid. Headless: the points are kept, not drawn.

#include "engine/content/content_fwd.h"
#include "engine/object/component.h"

#include <glm/vec3.hpp>

#include <cstddef>
#include <vector>

namespace Engine {

class TrailRenderer : public Component {
public:
    // Seconds a point stays before it has faded.
    float Time() const { return time; }
    void SetTime(float seconds) { time = seconds; }
    // Whether moving lays new points.
    bool Emitting() const { return emitting; }
    void SetEmitting(bool value) { emitting = value; }
    // Drops every point at once.
    void Clear() {
        points.clear();
        hasLaid = false;
    }
    std::size_t PointCount() const { return points.size(); }

    static void Describe(Content::TypeBuilder<TrailRenderer>& type);

protected:
    void Awake() override;
    void LateUpdate() override;

private:
    struct Point {
        glm::vec3 position;
        float age;
    };

    // A trail keeps at most this many points, so it never grows while it flies.
    static constexpr std::size_t kMaxPoints = 64;

    float time = 0.2f;
    float minVertexDistance = 0.1f;
    bool emitting = true;
    std::vector<Point> points;
    glm::vec3 lastLaid{0.0f};
    bool hasLaid = false;
};

}  // namespace Engine
