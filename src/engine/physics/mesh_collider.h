#pragma once
// A static triangle mesh collider. It never moves with a rigidbody; as a
// trigger it may. Its triangles come from SetMesh, or else, when it is
// enabled, from its authored render mesh (sharedMesh) or, without one, from
// the MeshFilter on its object; it keeps them when that filter goes later.

#include "engine/physics/collider.h"

#include <memory>

namespace Engine {

class Mesh;

class MeshCollider : public Collider {
public:
    // The triangles in its object's space, before scale; null while it has none.
    const std::shared_ptr<const MeshData>& Mesh() const { return mesh; }
    // Replaces the triangles; null takes the collider out of the world, and a
    // mesh without valid triangles is logged and hits nothing.
    void SetMesh(std::shared_ptr<const MeshData> value);
    // Takes the triangles of every sub-mesh of a render mesh (none: no shape).
    void SetSharedMesh(std::shared_ptr<Engine::Mesh> value);
    // The triangles of a render mesh in the form the physics world takes.
    static std::shared_ptr<const MeshData> TrianglesOf(const Engine::Mesh& mesh);

    // The authored fields: the collider's own (the triangles come from code).
    static void Describe(Content::TypeBuilder<MeshCollider>& type);

protected:
    void OnEnable() override;
    void FillShape(ColliderDesc& desc, glm::vec3 scale) const override;
    bool HasShape() const override { return mesh != nullptr; }

private:
    std::shared_ptr<const MeshData> mesh;
    std::shared_ptr<Engine::Mesh> sharedMesh;
    // The mesh scaled for the last scale asked, so a scale change rebuilds it once.
    mutable std::shared_ptr<const MeshData> scaledMesh;
    mutable glm::vec3 scaledFor{1.0f};
};

}  // namespace Engine
