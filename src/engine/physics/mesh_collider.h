#pragma once
// A static triangle mesh collider. It never moves with a rigidbody; as a
// trigger it may.

#include "engine/physics/collider.h"

#include <memory>

namespace Engine {

class MeshCollider : public Collider {
public:
    // The triangles in its object's space, before scale; null while it has none.
    const std::shared_ptr<const MeshData>& Mesh() const { return mesh; }
    // Replaces the triangles; null takes the collider out of the world, and a
    // mesh without valid triangles is logged and hits nothing.
    void SetMesh(std::shared_ptr<const MeshData> value);

    // The authored fields: the collider's own (the triangles come from code).
    static void Describe(Content::TypeBuilder<MeshCollider>& type);

protected:
    void FillShape(ColliderDesc& desc, glm::vec3 scale) const override;
    bool HasShape() const override { return mesh != nullptr; }

private:
    std::shared_ptr<const MeshData> mesh;
    // The mesh scaled for the last scale asked, so a scale change rebuilds it once.
    mutable std::shared_ptr<const MeshData> scaledMesh;
    mutable glm::vec3 scaledFor{1.0f};
};

}  // namespace Engine
