/*
 * Keeps one vertex array, vertex buffer and index buffer per mesh, keyed by the mesh's serial. Get
 * finds or makes the entry, has Upload fill it when it is new or its change count differs, and
 * stamps it with the current frame. EndFrame advances that frame and releases entries whose stamp
 * is too old. A draw calls Get first, then binds the returned vertex array and the instance
 * buffer, and only then calls BindInstances, which writes into whatever is bound.
 */
#include "engine/render/gl/gl_mesh_cache.h"

#include "engine/render/draw_list.h"
#include "engine/render/gl/gl_attributes.h"
#include "engine/render/gl/gl_shaders.h"
#include "engine/render/mesh.h"

#include <cstddef>

namespace Engine::Gl {
namespace {

struct MeshVertex {
    glm::vec3 position;
    glm::vec3 normal;
    glm::vec2 uv;
};

}  // namespace

GlMeshCache::~GlMeshCache() {
    for (auto& [serial, entry] : meshes) Release(entry);
}

// The reference stays good until EndFrame drops the entry: an unordered_map does not move its
// elements when it grows.
const GlMeshCache::Uploaded& GlMeshCache::Get(const Mesh& mesh) {
    auto [at, added] = meshes.try_emplace(mesh.Serial());
    Uploaded& entry = at->second;
    // A new entry starts at change count 0, which the mesh may report too, so being added must
    // force the upload by itself.
    if (added || entry.changeCount != mesh.ChangeCount()) Upload(mesh, entry);
    entry.lastUsedFrame = frame;
    return entry;
}

void GlMeshCache::Upload(const Mesh& mesh, Uploaded& entry) {
    if (entry.vertexArray == 0) {
        glGenVertexArrays(1, &entry.vertexArray);
        glGenBuffers(1, &entry.vertexBuffer);
        glGenBuffers(1, &entry.indexBuffer);
        glBindVertexArray(entry.vertexArray);
        glBindBuffer(GL_ARRAY_BUFFER, entry.vertexBuffer);
        EnableAttribute(kPosition, 3, sizeof(MeshVertex), offsetof(MeshVertex, position));
        EnableAttribute(kNormal, 3, sizeof(MeshVertex), offsetof(MeshVertex, normal));
        EnableAttribute(kUv, 2, sizeof(MeshVertex), offsetof(MeshVertex, uv));
        glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, entry.indexBuffer);  // kept by the vertex array
    } else {
        // This also brings back the entry's index buffer, the target of the index upload below.
        glBindVertexArray(entry.vertexArray);
    }

    // A mesh without normals faces up; without uvs it samples the texel at 0.
    const auto& positions = mesh.Vertices();
    // A list that is not empty is read at each position's index, so it must be at least as long as
    // the positions.
    const auto& normals = mesh.Normals();
    const auto& uvs = mesh.Uvs();
    std::vector<MeshVertex> vertices(positions.size());
    for (std::size_t i = 0; i < positions.size(); ++i)
        vertices[i] = {positions[i], normals.empty() ? glm::vec3(0, 1, 0) : normals[i],
                       uvs.empty() ? glm::vec2(0) : uvs[i]};
    glBindBuffer(GL_ARRAY_BUFFER, entry.vertexBuffer);
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(vertices.size() * sizeof(MeshVertex)), vertices.data(),
                 GL_STATIC_DRAW);

    std::vector<std::uint32_t> indices;
    indices.reserve(mesh.IndexCount());
    entry.subMeshes.clear();
    for (int s = 0; s < mesh.SubMeshCount(); ++s) {
        const auto& part = mesh.GetIndices(s);
        // Taken before the insert, while the merged size is still this part's start: parts of 6
        // and 12 indices begin at 0 and 6.
        entry.subMeshes.push_back({indices.size(), static_cast<GLsizei>(part.size()), FacingOf(mesh, s)});
        indices.insert(indices.end(), part.begin(), part.end());
    }
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(indices.size() * sizeof(std::uint32_t)),
                 indices.data(), GL_STATIC_DRAW);
    glBindVertexArray(0);
    entry.changeCount = mesh.ChangeCount();
    ++uploads;
}

void GlMeshCache::BindInstances(std::size_t first) {
    const std::size_t base = first * sizeof(InstanceData);
    // A mat4 input fills four locations, one vec4 column each, so column 2 reads 32 bytes into the
    // matrix. The first instance is chosen through the byte offset because the draw call itself
    // takes none.
    for (unsigned column = 0; column < 4; ++column)
        EnableAttribute(kModel + column, 4, sizeof(InstanceData),
                        base + offsetof(InstanceData, model) + column * sizeof(glm::vec4), 1);
    EnableAttribute(kEffects, 4, sizeof(InstanceData), base + offsetof(InstanceData, effects), 1);
}

void GlMeshCache::EndFrame() {
    ++frame;
    for (auto at = meshes.begin(); at != meshes.end();) {
        // An entry stamped at frame 10 is kept while the counter is at most 310 and released when
        // it reaches 311.
        if (frame - at->second.lastUsedFrame <= kIdleFrames) {
            ++at;
            continue;
        }
        Release(at->second);
        at = meshes.erase(at);
    }
}

void GlMeshCache::Release(Uploaded& entry) {
    glDeleteVertexArrays(1, &entry.vertexArray);
    glDeleteBuffers(1, &entry.vertexBuffer);
    glDeleteBuffers(1, &entry.indexBuffer);
    entry = {};
}

}  // namespace Engine::Gl
