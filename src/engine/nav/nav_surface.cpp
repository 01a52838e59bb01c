/*
 * Bakes surfaces and lets agents find them by type through one shared list of the enabled ones.
 * BuildNavMesh bakes at once, while UpdateNavMesh stores freshly collected geometry for Update to
 * bake, so agents go on using the old mesh until then. Both ways mark an open operation done
 * before dropping it, so a caller still holding it sees the change.
 */
#include "engine/nav/nav_surface.h"

#include "engine/nav/nav_agent_types.h"
#include "engine/nav/nav_geometry.h"
#include "engine/object/game_object.h"
#include "engine/object/programming_error.h"
#include "engine/runtime/runtime.h"

#include <algorithm>
#include <string>
#include <vector>

namespace Engine::Nav {

namespace {

std::vector<Ref<NavMeshSurface>>& LiveSurfaces() {
    static std::vector<Ref<NavMeshSurface>> surfaces;
    static const bool hooked = [] {
        Runtime::Get().AddResetHook("Nav.Surfaces", [] { surfaces.clear(); });
        return true;
    }();
    (void)hooked;
    return surfaces;
}

}  // namespace

const AgentType& NavMeshSurface::Agent() const {
    const AgentType* agent = FindAgentType(agentTypeId);
    if (!agent)
        throw ProgrammingError("NavMeshSurface: unknown agent type id " + std::to_string(agentTypeId) +
                               " (Parameter 'agentTypeId')");
    return *agent;
}

void NavMeshSurface::BuildNavMesh() {
    const AgentType& agent = Agent();
    mesh = NavMesh::Bake(CollectGeometry(GetGameObject(), layerMask, defaultArea), agent);
    // A full bake supersedes a pending update.
    pendingGeometry.reset();
    if (pendingOperation) pendingOperation->done = true;
    pendingOperation.reset();
}

std::shared_ptr<const NavUpdateOperation> NavMeshSurface::UpdateNavMesh() {
    // Called only for its throw on an unknown id, before anything is stored.
    Agent();
    pendingGeometry = CollectGeometry(GetGameObject(), layerMask, defaultArea);
    // A second update before the bake replaces the geometry but shares the first one's operation.
    if (!pendingOperation) pendingOperation = std::make_shared<NavUpdateOperation>();
    return pendingOperation;
}

void NavMeshSurface::Update() {
    if (!pendingGeometry) return;
    const AgentType* agent = FindAgentType(agentTypeId);
    if (agent) mesh = NavMesh::Bake(*pendingGeometry, *agent);
    pendingGeometry.reset();
    if (pendingOperation) pendingOperation->done = true;
    pendingOperation.reset();
}

void NavMeshSurface::OnEnable() { LiveSurfaces().push_back(this); }

void NavMeshSurface::OnDisable() {
    auto& surfaces = LiveSurfaces();
    // Sweeps out dead references along with this surface.
    std::erase_if(surfaces, [this](const Ref<NavMeshSurface>& s) { return !s || s.Get() == this; });
}

// Walks the list backwards, so of several surfaces for a type the one enabled last wins; one not
// yet baked is passed over.
NavMeshSurface* NavMeshSurface::ForAgentType(int agentTypeId) {
    auto& surfaces = LiveSurfaces();
    for (auto it = surfaces.rbegin(); it != surfaces.rend(); ++it)
        if (NavMeshSurface* s = it->Get(); s && s->agentTypeId == agentTypeId && s->Mesh()) return s;
    return nullptr;
}

}  // namespace Engine::Nav
