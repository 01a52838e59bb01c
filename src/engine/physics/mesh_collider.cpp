#include "engine/physics/mesh_collider.h"

namespace Engine {

void MeshCollider::SetMesh(std::shared_ptr<const MeshData> value) {
    mesh = std::move(value);
    scaledMesh.reset();
    ShapeChanged();
}

void MeshCollider::FillShape(ColliderDesc& desc, glm::vec3 scale) const {
    desc.shape = ColliderShape::Mesh;
    desc.center = glm::vec3(0.0f);
    if (!mesh || scale == glm::vec3(1.0f)) {
        desc.mesh = mesh;
        return;
    }
    if (!scaledMesh || scaledFor != scale) {
        auto scaled = std::make_shared<MeshData>(*mesh);
        for (glm::vec3& vertex : scaled->vertices) vertex *= scale;
        scaledMesh = std::move(scaled);
        scaledFor = scale;
    }
    desc.mesh = scaledMesh;
}

}  // namespace Engine
