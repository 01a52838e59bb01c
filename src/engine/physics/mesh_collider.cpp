/*
 * Supplies a collider's triangles from given data or a render mesh, with a scaled copy when the
 * object is scaled. The unscaled mesh decides whether there is a shape at all, and replacing it
 * must also drop the scaled copy, which FillShape would otherwise go on using.
 */
#include "engine/physics/mesh_collider.h"

#include "engine/object/game_object.h"
#include "engine/render/mesh.h"
#include "engine/render/mesh_filter.h"

namespace Engine {

std::shared_ptr<const MeshData> MeshCollider::TrianglesOf(const Engine::Mesh& source) {
    auto triangles = std::make_shared<MeshData>();
    triangles->vertices = source.Vertices();
    triangles->indices.reserve(source.IndexCount());
    // Sub-meshes are joined into one index list without an offset, so every index refers to the
    // shared vertex list.
    for (int s = 0; s < source.SubMeshCount(); ++s)
        for (std::uint32_t index : source.GetIndices(s)) triangles->indices.push_back(static_cast<std::int32_t>(index));
    return triangles;
}

void MeshCollider::SetSharedMesh(std::shared_ptr<Engine::Mesh> value) {
    sharedMesh = std::move(value);
    SetMesh(sharedMesh ? TrianglesOf(*sharedMesh) : nullptr);
}

void MeshCollider::OnEnable() {
    // Triangles already present are kept, so enabling again does not read the render mesh anew.
    if (!mesh) {
        if (sharedMesh) {
            mesh = TrianglesOf(*sharedMesh);
        } else if (auto* filter = GetComponent<MeshFilter>(); filter && filter->SharedMesh()) {
            sharedMesh = filter->SharedMesh();
            mesh = TrianglesOf(*sharedMesh);
        }
        scaledMesh.reset();
    }
    // Comes last because the base registers the collider only if HasShape finds a mesh.
    Collider::OnEnable();
}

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
        // Builds a new copy instead of editing the cached one, which earlier descriptions may
        // still share. Scale (2, 1, 1) turns vertex (1, 2, 0) into (2, 2, 0).
        auto scaled = std::make_shared<MeshData>(*mesh);
        for (glm::vec3& vertex : scaled->vertices) vertex *= scale;
        scaledMesh = std::move(scaled);
        scaledFor = scale;
    }
    desc.mesh = scaledMesh;
}

}  // namespace Engine
