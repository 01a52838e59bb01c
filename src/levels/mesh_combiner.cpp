/*
 * Merges the meshes below an object in two passes. Sub-meshes are first sorted into groups by
 * material name and each group is fused into one mesh; those meshes then become the sub-meshes of
 * the final one. The material list and the group list grow together, so the index that Contains
 * finds serves both and later ties each sub-mesh to its material. Source renderers are destroyed
 * during collection, source filters at the end.
 */
#include "levels/mesh_combiner.h"

#include "engine/object/game_object.h"
#include "engine/render/material.h"
#include "engine/render/mesh.h"
#include "engine/render/mesh_filter.h"
#include "engine/render/mesh_renderer.h"
#include "levels/ignore_for_mesh_combiner.h"

namespace Quor::Levels {

namespace {
// 32-bit indices only once 16 bits cannot address the vertices.
std::shared_ptr<Engine::Mesh> NewMeshFor(std::size_t vertexCount) {
    auto mesh = std::make_shared<Engine::Mesh>();
    // The switch comes one step early: a count equal to kMax16BitVertices already gets 32-bit
    // indices, and one below it keeps the mesh's default format.
    if (vertexCount > Engine::Mesh::kMax16BitVertices - 1) mesh->SetIndexFormat(Engine::IndexFormat::UInt32);
    return mesh;
}
}  // namespace

// Null entries are passed over, so a search for an empty name does not find a null material.
int MeshCombiner::Contains(std::span<const std::shared_ptr<Engine::Material>> materials, std::string_view name) {
    for (std::size_t i = 0; i < materials.size(); ++i)
        if (materials[i] && materials[i]->Name() == name) return static_cast<int>(i);
    return -1;
}

// Adds the whole mesh's vertex count for each instance, whichever sub-mesh it names. A 100-vertex
// mesh with two sub-meshes in one group therefore counts as 200. Instances without a mesh add
// nothing.
std::size_t MeshCombiner::GetCombinedVertexCount(std::span<const Engine::CombineInstance> instances) {
    std::size_t count = 0;
    for (const Engine::CombineInstance& instance : instances) count += instance.mesh ? instance.mesh->VertexCount() : 0;
    return count;
}

std::shared_ptr<Engine::Mesh> MeshCombiner::CombineMesh(Engine::GameObject& target) {
    std::vector<Engine::MeshFilter*> found;
    target.GetComponentsInChildren<Engine::MeshFilter>(found);
    // Held as Refs because objects are destroyed before the last loop reads this list; Get() there
    // filters out those no longer live.
    std::vector<Engine::Ref<Engine::MeshFilter>> filters(found.begin(), found.end());

    // Parallel lists: groups[i] holds the pieces drawn with materials[i]. Add to both or to
    // neither.
    std::vector<std::shared_ptr<Engine::Material>> materials;
    std::vector<std::vector<Engine::CombineInstance>> groups;
    for (Engine::MeshFilter* filter : found) {
        auto* renderer = filter->GetComponent<Engine::MeshRenderer>();
        const std::shared_ptr<Engine::Mesh>& mesh = filter->SharedMesh();
        if (!renderer || !mesh) continue;
        const auto& ownMaterials = renderer->SharedMaterials();
        if (static_cast<std::size_t>(mesh->SubMeshCount()) != ownMaterials.size()) continue;
        if (renderer->GetComponent<IgnoreForMeshCombiner>()) continue;
        for (int s = 0; s < mesh->SubMeshCount(); ++s) {
            const std::shared_ptr<Engine::Material>& material = ownMaterials[static_cast<std::size_t>(s)];
            // Materials are matched by name, not by pointer: of two materials sharing a name, the
            // first met is kept for both.
            int index = Contains(materials, material ? material->Name() : std::string());
            if (index < 0) {
                index = static_cast<int>(materials.size());
                materials.push_back(material);
                groups.emplace_back();
            }
            groups[static_cast<std::size_t>(index)].push_back({mesh, s, renderer->LocalToWorldMatrix()});
        }
        // Only after its materials and matrix have been read for every sub-mesh. Renderers skipped
        // above stay.
        Engine::Destroy(*renderer);
    }

    auto* targetFilter = target.GetComponent<Engine::MeshFilter>();
    // A filter added here is not in the list collected above, so the cleanup at the end leaves it
    // alone.
    if (!targetFilter) targetFilter = &target.AddComponent<Engine::MeshFilter>();
    auto* targetRenderer = target.GetComponent<Engine::MeshRenderer>();
    if (!targetRenderer) targetRenderer = &target.AddComponent<Engine::MeshRenderer>();

    std::vector<Engine::CombineInstance> perMaterial;
    perMaterial.reserve(groups.size());
    for (const auto& group : groups) {
        std::shared_ptr<Engine::Mesh> merged = NewMeshFor(GetCombinedVertexCount(group));
        // Placement is applied in this pass, from the matrices stored with the instances. The pass
        // over all groups below therefore uses identity matrices and keeps the groups apart as
        // sub-meshes.
        merged->CombineMeshes(group, true, true);
        perMaterial.push_back({std::move(merged), 0, glm::mat4(1.0f)});
    }
    std::shared_ptr<Engine::Mesh> combined = NewMeshFor(GetCombinedVertexCount(perMaterial));
    combined->SetName(target.Name());
    combined->CombineMeshes(perMaterial, false, false);
    targetFilter->SetSharedMesh(combined);
    perMaterial.clear();  // the per-material meshes go with their last holder

    // The order of materials is the order of groups and so of the sub-meshes; sorting one alone
    // would draw parts with the wrong material.
    targetRenderer->SetSharedMaterials(std::move(materials));
    for (const auto& filter : filters)
        if (Engine::MeshFilter* live = filter.Get(); live && !live->GetComponent<IgnoreForMeshCombiner>())
            Engine::Destroy(*live);
    return combined;
}

}  // namespace Quor::Levels
