#pragma once
// TrailRenderer: the points a moving object leaves behind, each fading out
// `time` seconds after it was laid, drawn as a strip facing the camera from
// the object back to the oldest point: startWidth and startColor at the
// object, easing to endWidth and endColor where a point is about to fade.

#include "engine/content/color.h"
#include "engine/content/content_fwd.h"
#include "engine/render/dynamic_renderer.h"

#include <glm/vec3.hpp>

#include <cstddef>
#include <vector>

namespace Engine {

class TrailRenderer : public DynamicRenderer {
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
    // Where the point laid index-th from the oldest stands (index < PointCount()).
    glm::vec3 PointPosition(std::size_t index) const { return points[index].position; }

    float StartWidth() const { return startWidth; }
    void SetStartWidth(float value) { startWidth = value; }
    float EndWidth() const { return endWidth; }
    void SetEndWidth(float value) { endWidth = value; }
    const Color& StartColor() const { return startColor; }
    void SetStartColor(Color value) { startColor = value; }
    const Color& EndColor() const { return endColor; }
    void SetEndColor(Color value) { endColor = value; }

    bool HasGeometry() const override { return !points.empty(); }
    void Emit(const CameraView& view, DynamicGeometry& out) const override;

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
    float startWidth = 0.1f;
    float endWidth = 0.0f;
    Color startColor;
    Color endColor{1.0f, 1.0f, 1.0f, 0.0f};
    std::vector<Point> points;
    glm::vec3 lastLaid{0.0f};
    bool hasLaid = false;
};

}  // namespace Engine
