#pragma once
// NavAgent: an object's handle on the surface of its agent type. It only
// answers queries (on the surface, paths); it never moves its object.

#include "engine/content/content_fwd.h"
#include "engine/nav/nav_types.h"
#include "engine/object/component.h"

#include <optional>

namespace Engine::Nav {

class NavMesh;

class NavAgent : public Component {
public:
    int AgentTypeId() const { return agentTypeId; }
    void SetAgentTypeId(int value) { agentTypeId = value; }
    // Kept for the owner's bookkeeping; the agent itself never turns its object.
    bool UpdateRotation() const { return updateRotation; }
    void SetUpdateRotation(bool value) { updateRotation = value; }
    bool UpdateUpAxis() const { return updateUpAxis; }
    void SetUpdateUpAxis(bool value) { updateUpAxis = value; }
    std::uint32_t AreaMask() const { return areaMask; }
    void SetAreaMask(std::uint32_t value) { areaMask = value; }

    // Enabled, with a baked surface of its type, and within its search extent
    // of it: an object pushed a little over the surface's edge (which is
    // eroded by the agent's radius) is still on it, held at the nearest point.
    bool IsOnNavMesh() const;
    // The surface point the agent is held at (see IsOnNavMesh), or nothing.
    std::optional<glm::vec3> SurfacePosition() const;
    // A path from the object's position; false (and an Invalid path) when
    // disabled, without a surface, or when no path exists at all.
    bool CalculatePath(glm::vec3 goal, NavPath& path) const;
    // The surface of its type, or nullptr.
    const NavMesh* Surface() const;

    static void Describe(Content::TypeBuilder<NavAgent>& type);

private:
    int agentTypeId = 0;
    bool updateRotation = true;
    bool updateUpAxis = true;
    std::uint32_t areaMask = kAllAreas;
};

}  // namespace Engine::Nav
