/*
 * Holds a mesh's arrays and keeps them fit to draw, by two routes. Code goes through the setters,
 * which check first and throw before changing anything; decoded assets fill the fields directly,
 * and OnLoaded then checks the same rules and reports to the context. Build a mesh in order: index
 * format, vertices, then normals and uvs, then the sub-mesh count and the indices, since later
 * steps are checked against earlier ones. Successful geometry changes bump the change count.
 */
#include "engine/render/mesh.h"

#include "engine/content/decode_context.h"
#include "engine/content/type_builder.h"

#include <atomic>
#include <stdexcept>
#include <string>

namespace Engine {

namespace {
std::atomic<int> liveMeshes{0};
}

void DescribeEnum(Content::EnumNames<IndexFormat>& names);
void DescribeEnum(Content::EnumNames<IndexFormat>& names) {
    names.Add("UInt16", IndexFormat::UInt16).Add("UInt32", IndexFormat::UInt32);
}

Mesh::Mesh() { ++liveMeshes; }
// The change counter and serial are left out of the list, so the copy starts with its own and is
// not taken for the original.
Mesh::Mesh(const Mesh& other)
    : DataAsset(other),
      name(other.name),
      vertices(other.vertices),
      normals(other.normals),
      uvs(other.uvs),
      subMeshes(other.subMeshes),
      indexFormat(other.indexFormat) {
    ++liveMeshes;
}
Mesh::~Mesh() { --liveMeshes; }

int Mesh::LiveCount() { return liveMeshes.load(); }

void Mesh::SetVertices(std::vector<glm::vec3> value) {
    // 65535 vertices pass and 65536 throw. For a larger mesh, switch to UInt32 before setting the
    // vertices.
    if (indexFormat == IndexFormat::UInt16 && value.size() > kMax16BitVertices)
        throw std::length_error("a mesh with 16-bit indices holds at most 65535 vertices");
    vertices = std::move(value);
    changes.Bump();
}

void Mesh::SetNormals(std::vector<glm::vec3> value) {
    if (!value.empty() && value.size() != vertices.size())
        throw std::invalid_argument("normals must be empty or one per vertex");
    normals = std::move(value);
    changes.Bump();
}

void Mesh::SetUvs(std::vector<glm::vec2> value) {
    if (!value.empty() && value.size() != vertices.size())
        throw std::invalid_argument("uvs must be empty or one per vertex");
    uvs = std::move(value);
    changes.Bump();
}

// A new mesh has no sub-meshes, so this has to come before the first SetIndices.
void Mesh::SetSubMeshCount(int count) {
    if (count < 0) throw std::out_of_range("sub-mesh count must not be negative");
    subMeshes.resize(static_cast<std::size_t>(count));
    changes.Bump();
}

const std::vector<std::uint32_t>& Mesh::GetIndices(int subMesh) const {
    if (subMesh < 0 || subMesh >= SubMeshCount()) throw std::out_of_range("no such sub-mesh");
    return subMeshes[static_cast<std::size_t>(subMesh)];
}

void Mesh::SetIndices(std::vector<std::uint32_t> indices, int subMesh) {
    if (subMesh < 0 || subMesh >= SubMeshCount()) throw std::out_of_range("no such sub-mesh");
    // Two triangles over four vertices pass as six indices, each from 0 to 3; an index of 4
    // throws.
    if (indices.size() % 3 != 0) throw std::invalid_argument("indices come three per triangle");
    for (std::uint32_t index : indices)
        if (index >= vertices.size()) throw std::invalid_argument("index past the vertices");
    subMeshes[static_cast<std::size_t>(subMesh)] = std::move(indices);
    changes.Bump();
}

std::size_t Mesh::IndexCount() const {
    std::size_t count = 0;
    for (const auto& indices : subMeshes) count += indices.size();
    return count;
}

void Mesh::SetIndexFormat(IndexFormat value) {
    // Only narrowing can fail, so a change to UInt32 is accepted at any vertex count.
    if (value == IndexFormat::UInt16 && vertices.size() > kMax16BitVertices)
        throw std::length_error("16-bit indices cannot address this mesh's vertices");
    indexFormat = value;
    changes.Bump();
}

void Mesh::Clear() {
    vertices.clear();
    normals.clear();
    uvs.clear();
    subMeshes.clear();
    changes.Bump();
}

// Carries on after a problem, so one load reports errors in several fields, and returns false if
// there was at least one.
bool Mesh::OnLoaded(Content::DecodeContext& context) {
    bool valid = true;
    if (!normals.empty() && normals.size() != vertices.size()) {
        Content::FieldScope scope(context, "normals");
        context.Error("needs one normal per vertex");
        valid = false;
    }
    if (!uvs.empty() && uvs.size() != vertices.size()) {
        Content::FieldScope scope(context, "uvs");
        context.Error("needs one uv per vertex");
        valid = false;
    }
    if (indexFormat == IndexFormat::UInt16 && vertices.size() > kMax16BitVertices) {
        Content::FieldScope scope(context, "indexFormat");
        context.Error("16-bit indices cannot address " + std::to_string(vertices.size()) + " vertices");
        valid = false;
    }
    for (std::size_t s = 0; s < subMeshes.size(); ++s) {
        // The two scopes nest, so an error is reported under the field and then the sub-mesh's
        // number. Both end with the loop pass.
        Content::FieldScope field(context, "subMeshes");
        Content::FieldScope index(context, s);
        if (subMeshes[s].size() % 3 != 0) {
            context.Error("indices come three per triangle");
            valid = false;
        }
        for (std::uint32_t i : subMeshes[s])
            if (i >= vertices.size()) {
                context.Error("index " + std::to_string(i) + " is past the vertices");
                valid = false;
                // One bad index is enough per sub-mesh; a wrong vertex list could otherwise log an
                // error for thousands of them.
                break;
            }
    }
    return valid;
}

void Mesh::Describe(Content::TypeBuilder<Mesh>& type) {
    type.Field("name", &Mesh::name)
        .Field("vertices", &Mesh::vertices)
        .Field("normals", &Mesh::normals)
        .Field("uvs", &Mesh::uvs)
        .Field("subMeshes", &Mesh::subMeshes)
        .Field("indexFormat", &Mesh::indexFormat);
}

}  // namespace Engine
