#pragma once
// NavMeshSurface: one baked surface for one agent type, from the colliders
// on its object and below it (see CollectGeometry). While enabled it is the
// surface agents of its type query. An update re-collects the geometry at
// once and bakes it at the surface's next frame; its operation reports done
// from then on.

#include "engine/nav/nav_mesh.h"
#include "engine/object/component.h"
#include "engine/object/ref.h"

#include <memory>
#include <optional>

namespace Engine::Nav {

class NavUpdateOperation {
public:
    bool IsDone() const { return done; }

private:
    friend class NavMeshSurface;
    bool done = false;
};

class NavMeshSurface : public Component {
public:
    int AgentTypeId() const { return agentTypeId; }
    void SetAgentTypeId(int value) { agentTypeId = value; }
    int DefaultArea() const { return defaultArea; }
    void SetDefaultArea(int value) { defaultArea = value; }
    std::uint32_t LayerMask() const { return layerMask; }
    void SetLayerMask(std::uint32_t value) { layerMask = value; }

    // Bakes now. Throws ProgrammingError for an agent type id the service does not know.
    void BuildNavMesh();
    // Starts an update of the baked surface; the returned operation is done
    // once the new surface replaced the old one.
    std::shared_ptr<const NavUpdateOperation> UpdateNavMesh();
    // The baked surface, or nullptr before the first bake.
    const NavMesh* Mesh() const { return mesh ? &*mesh : nullptr; }
    // The enabled surface of the agent type baked last, or nullptr.
    static NavMeshSurface* ForAgentType(int agentTypeId);

protected:
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

private:
    const AgentType& Agent() const;
    int agentTypeId = 0;
    int defaultArea = 0;
    std::uint32_t layerMask = kAllAreas;
    std::optional<NavMesh> mesh;
    std::optional<NavGeometry> pendingGeometry;
    std::shared_ptr<NavUpdateOperation> pendingOperation;
};

}  // namespace Engine::Nav
