#pragma once
// Mesh: vertex positions with optional normals and uvs, and one index list
// (three per triangle) per sub-mesh. A sub-mesh is drawn with the renderer's
// material of the same index. Indices are kept as 32-bit values; the index
// format says what a drawing backend would upload, and a 16-bit mesh holds at
// most 65,535 vertices.
//
// Authored meshes are data assets ({"asset": "meshes/crate"}); merged meshes
// are made at run time and shared through std::shared_ptr.

#include "engine/content/content_fwd.h"
#include "engine/content/data_asset.h"
#include "engine/render/asset_serial.h"

#include <glm/mat4x4.hpp>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include <cstddef>
#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <vector>

namespace Engine {

enum class IndexFormat { UInt16 = 0, UInt32 = 1 };

class Mesh;

// One sub-mesh of a mesh placed by a matrix, as input to Mesh::CombineMeshes.
struct CombineInstance {
    std::shared_ptr<const Mesh> mesh;
    int subMeshIndex = 0;
    glm::mat4 transform{1.0f};
};

class Mesh : public DataAsset {
public:
    // The most vertices a mesh with 16-bit indices can address.
    static constexpr std::size_t kMax16BitVertices = 65535;

    Mesh();
    Mesh(const Mesh& other);
    Mesh& operator=(const Mesh& other) = default;
    ~Mesh() override;

    // Meshes alive in the process (authored, primitive and merged), to find leaks.
    static int LiveCount();

    const std::string& Name() const { return name; }
    void SetName(std::string value) { name = std::move(value); }

    const std::vector<glm::vec3>& Vertices() const { return vertices; }
    const std::vector<glm::vec3>& Normals() const { return normals; }
    const std::vector<glm::vec2>& Uvs() const { return uvs; }
    std::size_t VertexCount() const { return vertices.size(); }
    // Throws std::length_error past the limit of the index format.
    void SetVertices(std::vector<glm::vec3> value);
    // Empty, or one per vertex (std::invalid_argument otherwise).
    void SetNormals(std::vector<glm::vec3> value);
    void SetUvs(std::vector<glm::vec2> value);

    int SubMeshCount() const { return static_cast<int>(subMeshes.size()); }
    // Grows with empty sub-meshes or drops the last ones.
    void SetSubMeshCount(int count);
    // Throws std::out_of_range for a sub-mesh that does not exist.
    const std::vector<std::uint32_t>& GetIndices(int subMesh) const;
    // Throws std::out_of_range for a missing sub-mesh, std::invalid_argument
    // for an index past the vertices or a count not a multiple of three.
    void SetIndices(std::vector<std::uint32_t> indices, int subMesh);
    // Indices of every sub-mesh together.
    std::size_t IndexCount() const;

    IndexFormat GetIndexFormat() const { return indexFormat; }
    // Throws std::length_error when 16 bits cannot address the vertices.
    void SetIndexFormat(IndexFormat value);

    // Grows by one with every change of vertices, normals, uvs, indices,
    // sub-meshes or index format (an assignment included), so a drawing
    // backend uploads again only when it differs from what it holds.
    std::uint64_t ChangeCount() const { return changes.Value(); }
    // Unique for the process, never reused (see asset_serial.h).
    std::uint64_t Serial() const { return serial.Value(); }

    // Drops vertices and sub-meshes; keeps name and index format.
    void Clear();

    // Replaces this mesh by the instances' sub-meshes: every instance adds all
    // vertices of its mesh (moved by its matrix when useMatrices) and the
    // indices of its sub-mesh, either into one sub-mesh (mergeSubMeshes) or
    // into a sub-mesh of its own. Throws std::length_error when the index
    // format cannot address the result, std::out_of_range for a sub-mesh
    // index the instance's mesh lacks, std::invalid_argument for an instance
    // without a mesh.
    void CombineMeshes(std::span<const CombineInstance> instances, bool mergeSubMeshes = true,
                       bool useMatrices = true);

    static void Describe(Content::TypeBuilder<Mesh>& type);

protected:
    bool OnLoaded(Content::DecodeContext& context) override;

private:
    std::string name;
    std::vector<glm::vec3> vertices;
    std::vector<glm::vec3> normals;
    std::vector<glm::vec2> uvs;
    std::vector<std::vector<std::uint32_t>> subMeshes;
    IndexFormat indexFormat = IndexFormat::UInt16;
    ChangeCounter changes;
    AssetSerial serial;
};

}  // namespace Engine
