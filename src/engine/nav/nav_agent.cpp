/*
 * Answers navigation queries for one object by finding the surface registered for its agent type
 * and asking that surface's mesh, with the object's position and area mask filled in. Nothing is
 * cached between queries, so a rebake or a changed type id takes effect at the next call.
 */
#include "engine/nav/nav_agent.h"

#include "engine/content/type_builder.h"
#include "engine/nav/nav_agent_types.h"
#include "engine/nav/nav_surface.h"
#include "engine/object/transform.h"

#include <algorithm>

namespace Engine::Nav {

const NavMesh* NavAgent::Surface() const {
    NavMeshSurface* surface = NavMeshSurface::ForAgentType(agentTypeId);
    return surface ? surface->Mesh() : nullptr;
}

std::optional<glm::vec3> NavAgent::SurfacePosition() const {
    const NavMesh* mesh = IsActiveAndEnabled() ? Surface() : nullptr;
    if (!mesh) return std::nullopt;
    const AgentType* type = FindAgentType(agentTypeId);
    // Half the height, but at least 1: a height of 3 reaches 1.5 up and down, while a height of
    // 1.2 or an unknown type reaches 1.
    const float verticalReach = type ? std::max(type->height * 0.5f, 1.0f) : 1.0f;
    return mesh->AgentPosition(GetTransform().Position(), verticalReach, areaMask);
}

bool NavAgent::IsOnNavMesh() const { return SurfacePosition().has_value(); }

bool NavAgent::CalculatePath(glm::vec3 goal, NavPath& path) const {
    path.Clear();
    const NavMesh* mesh = IsActiveAndEnabled() ? Surface() : nullptr;
    if (!mesh) return false;
    return mesh->CalculatePath(GetTransform().Position(), goal, path, areaMask) != PathStatus::Invalid;
}

void NavAgent::Describe(Content::TypeBuilder<NavAgent>& type) {
    type.Field("agentTypeId", &NavAgent::agentTypeId).Field("areaMask", &NavAgent::areaMask);
}

}  // namespace Engine::Nav
