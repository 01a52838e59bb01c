#pragma once
// LineRenderer: a polyline through its positions with a width. Nothing is
// drawn yet (the engine is headless); the state is kept for the game and for
// tests. Shown while the component is enabled on an active object.

#include "engine/content/content_fwd.h"
#include "engine/object/component.h"

#include <glm/vec3.hpp>

#include <vector>

namespace Engine {

class LineRenderer : public Component {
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
    const std::vector<glm::vec3>& Positions() const { return positions; }

    // The factor applied to the line's width.
    float WidthMultiplier() const { return widthMultiplier; }
    void SetWidthMultiplier(float value) { widthMultiplier = value; }
    // Whether the points are in world space (else in the object's space).
    bool UseWorldSpace() const { return useWorldSpace; }
    void SetUseWorldSpace(bool value) { useWorldSpace = value; }

    // Enabled on an object active in the hierarchy.
    bool IsVisible() const { return IsActiveAndEnabled(); }

    // The authored fields: positions, widthMultiplier, useWorldSpace.
    static void Describe(Content::TypeBuilder<LineRenderer>& type);

private:
    std::vector<glm::vec3> positions;
    float widthMultiplier = 1.0f;
    bool useWorldSpace = true;
};

// Registers LineRenderer (idempotent).
void RegisterLineRendererContent(Content::Registry& registry);

}  // namespace Engine
