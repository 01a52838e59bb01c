#pragma once
// NavMesh: one baked navigation surface for one agent type, ready for
// queries. It owns its Detour mesh and query object; move-only.

#include "engine/nav/nav_types.h"

#include <memory>
#include <optional>

namespace Engine::Nav {

class NavMesh {
public:
    // Bakes the geometry for the agent; a surface without walkable polygons
    // is still a valid (empty) mesh that answers every query with nothing.
    static NavMesh Bake(const NavGeometry& geometry, const AgentType& agent);

    NavMesh(NavMesh&&) noexcept;
    NavMesh& operator=(NavMesh&&) noexcept;
    ~NavMesh();

    int AgentTypeId() const { return agentTypeId; }
    int PolygonCount() const;

    // The surface point nearest `position` within maxDistance (3D) whose area
    // is in areaMask, or nothing.
    std::optional<glm::vec3> SamplePosition(glm::vec3 position, float maxDistance,
                                            std::uint32_t areaMask = kAllAreas) const;
    // True when `position` stands over the surface within `verticalReach`.
    bool IsOnSurface(glm::vec3 position, float verticalReach, std::uint32_t areaMask = kAllAreas) const;
    // Where an agent of this surface's type standing at `position` is held:
    // the nearest surface point within the agent's search extent (its radius,
    // at least 0.5, on the ground; `verticalReach` up and down), or nothing.
    // The same extent finds the start of a path.
    std::optional<glm::vec3> AgentPosition(glm::vec3 position, float verticalReach,
                                           std::uint32_t areaMask = kAllAreas) const;
    // Fills `path` (cleared first) and returns its status: Invalid when the
    // start or the goal has no surface within the agent's reach.
    PathStatus CalculatePath(glm::vec3 start, glm::vec3 goal, NavPath& path,
                             std::uint32_t areaMask = kAllAreas) const;

private:
    struct Detail;
    NavMesh();
    std::unique_ptr<Detail> detail;
    int agentTypeId = 0;
};

}  // namespace Engine::Nav
