// Mesh::CombineMeshes: the merge that static batching builds on.

#include "engine/render/mesh.h"

#include <glm/mat3x3.hpp>
#include <glm/matrix.hpp>

#include <stdexcept>

namespace Engine {

// Merges one sub-mesh per instance into this mesh and replaces its old contents. All input is
// checked first, and the results grow in local buffers, so a rejected instance leaves the mesh as
// it was.
void Mesh::CombineMeshes(std::span<const CombineInstance> instances, bool mergeSubMeshes, bool useMatrices) {
    std::size_t vertexTotal = 0;
    bool anyNormals = false;
    bool anyUvs = false;
    for (const CombineInstance& instance : instances) {
        if (!instance.mesh) throw std::invalid_argument("a combine instance needs a mesh");
        if (instance.subMeshIndex < 0 || instance.subMeshIndex >= instance.mesh->SubMeshCount())
            throw std::out_of_range("a combine instance names a sub-mesh its mesh lacks");
        // Counts the whole source mesh, not just the vertices its sub-mesh uses, because the loop
        // below copies them all. Two instances of one 100-vertex mesh need 200.
        vertexTotal += instance.mesh->VertexCount();
        anyNormals = anyNormals || !instance.mesh->normals.empty();
        anyUvs = anyUvs || !instance.mesh->uvs.empty();
    }
    if (indexFormat == IndexFormat::UInt16 && vertexTotal > kMax16BitVertices)
        throw std::length_error("the merged mesh needs 32-bit indices");

    std::vector<glm::vec3> mergedVertices;
    std::vector<glm::vec3> mergedNormals;
    std::vector<glm::vec2> mergedUvs;
    // Merging puts all indices in a single list; otherwise sub-mesh i holds instance i. No
    // instances means no sub-meshes either way.
    std::vector<std::vector<std::uint32_t>> mergedSubMeshes(mergeSubMeshes ? (instances.empty() ? 0 : 1) : instances.size());
    mergedVertices.reserve(vertexTotal);
    if (anyNormals) mergedNormals.reserve(vertexTotal);
    if (anyUvs) mergedUvs.reserve(vertexTotal);

    for (std::size_t i = 0; i < instances.size(); ++i) {
        const CombineInstance& instance = instances[i];
        const Mesh& source = *instance.mesh;
        // Vertices already merged, which shifts this source's indices: after a 4-vertex mesh,
        // index 2 of the next becomes 6.
        const auto base = static_cast<std::uint32_t>(mergedVertices.size());
        // The inverse transpose keeps normals perpendicular to their surface under non-uniform
        // scale, where the plain matrix would tilt them.
        const glm::mat3 normalMatrix = glm::transpose(glm::inverse(glm::mat3(instance.transform)));
        for (std::size_t v = 0; v < source.vertices.size(); ++v) {
            glm::vec3 position = source.vertices[v];
            if (useMatrices) position = glm::vec3(instance.transform * glm::vec4(position, 1.0f));
            mergedVertices.push_back(position);
            if (anyNormals) {
                glm::vec3 normal = source.normals.empty() ? glm::vec3(0.0f) : source.normals[v];
                // Zero normals, also the filler for sources without any, skip normalize, which
                // would divide by their zero length.
                if (useMatrices && normal != glm::vec3(0.0f)) normal = glm::normalize(normalMatrix * normal);
                mergedNormals.push_back(normal);
            }
            if (anyUvs) mergedUvs.push_back(source.uvs.empty() ? glm::vec2(0.0f) : source.uvs[v]);
        }
        std::vector<std::uint32_t>& target = mergedSubMeshes[mergeSubMeshes ? 0 : i];
        for (std::uint32_t index : source.subMeshes[static_cast<std::size_t>(instance.subMeshIndex)])
            target.push_back(base + index);
    }
    // Replaced only after every source is read, so an instance may name this mesh itself.
    vertices = std::move(mergedVertices);
    normals = std::move(mergedNormals);
    uvs = std::move(mergedUvs);
    subMeshes = std::move(mergedSubMeshes);
    changes.Bump();
}

}  // namespace Engine
