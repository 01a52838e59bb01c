#pragma once
// LineOfSight: the sight and clear-path tests hero and enemies make before
// they shoot or move. Both cast at combat height; neither is reentrant.

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include <string_view>

namespace Quor::Combat {

// An axis-aligned rectangle of the ground plane: x along world x, y along world z.
struct GroundRect {
    float xMin = 0.0f;
    float yMin = 0.0f;
    float width = 0.0f;
    float height = 0.0f;
    bool Contains(glm::vec2 point) const {
        return point.x >= xMin && point.x < xMin + width && point.y >= yMin && point.y < yMin + height;
    }
};

class LineOfSight {
public:
    LineOfSight() = delete;

    // One ray of length range against mask (the layers that can be hit):
    // true when the first collider hit carries targetTag. With hitTriggers
    // false the ray passes through trigger colliders.
    static bool HasLineOfSight(glm::vec3 currentLocation, glm::vec3 targetLocation, float range, int mask,
                               std::string_view targetTag, bool hitTriggers = true);
    // Finds the hero along the ray, then sweeps a box of halfExtents that far
    // against walls, pits and destructibles: clear when nothing is hit or the
    // hit lies outside the room's bounds (tested on the ground: x and z).
    static bool HasClearGroundPathToPlayer(glm::vec3 currentLocation, glm::vec3 playerLocation, glm::vec3 halfExtents,
                                           const GroundRect& levelBounds);
};

}  // namespace Quor::Combat
