#pragma once
// LineRenderer: a polyline through its positions, drawn as a strip facing
// the camera, widthMultiplier wide, its colour running from startColor at the
// first point to endColor at the last. Shown while the component is enabled
// on an active object.

#include "engine/content/color.h"
#include "engine/content/content_fwd.h"
#include "engine/render/dynamic_renderer.h"

#include <glm/vec3.hpp>

#include <initializer_list>
#include <vector>

namespace Engine {

class LineRenderer : public DynamicRenderer {
public:
    // The number of points; a negative count logs an error and counts as 0.
    // New points start at zero; extra ones are dropped.
    int PositionCount() const { return static_cast<int>(positions.size()); }
    void SetPositionCount(int count);
    // One point; an index outside the points logs an error (the set does
    // nothing, the get gives zero).
    void SetPosition(int index, glm::vec3 position);
    glm::vec3 GetPosition(int index) const;
    // Replaces every point.
    void SetPositions(const std::vector<glm::vec3>& points) { positions = points; }
    // A braced list of points goes straight in, without a temporary vector:
    // lines set every step keep their memory.
    void SetPositions(std::initializer_list<glm::vec3> points) { positions.assign(points); }
    const std::vector<glm::vec3>& Positions() const { return positions; }

    // The factor applied to the line's width.
    float WidthMultiplier() const { return widthMultiplier; }
    void SetWidthMultiplier(float value) { widthMultiplier = value; }
    // Whether the points are in world space (else in the object's space).
    bool UseWorldSpace() const { return useWorldSpace; }
    void SetUseWorldSpace(bool value) { useWorldSpace = value; }

    const Color& StartColor() const { return startColor; }
    void SetStartColor(Color value) { startColor = value; }
    const Color& EndColor() const { return endColor; }
    void SetEndColor(Color value) { endColor = value; }

    // Enabled on an object active in the hierarchy.
    bool IsVisible() const { return IsActiveAndEnabled(); }

    bool HasGeometry() const override { return positions.size() >= 2; }
    glm::vec3 SortPosition() const override;
    void Emit(const CameraView& view, DynamicGeometry& out) const override;

    // The authored fields: positions, widthMultiplier, useWorldSpace,
    // startColor, endColor, material.
    static void Describe(Content::TypeBuilder<LineRenderer>& type);

private:
    std::vector<glm::vec3> positions;
    float widthMultiplier = 1.0f;
    bool useWorldSpace = true;
    Color startColor;
    Color endColor;
};

// Registers LineRenderer (idempotent).
void RegisterLineRendererContent(Content::Registry& registry);

}  // namespace Engine
