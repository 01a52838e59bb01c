#pragma once
// GlMeshCache: the GPU copy of each mesh drawn, uploaded the first time it is
// drawn and again only when its change count moved. A mesh not drawn for a
// while (freed, or just out of use) has its buffers released.
//
// Each mesh's vertex array also takes the per-instance inputs from the
// frame's instance buffer (see BindInstances).

#include "engine/render/mesh_facing.h"

#include <epoxy/gl.h>

#include <cstddef>
#include <cstdint>
#include <unordered_map>
#include <vector>

namespace Engine {
class Mesh;
}

namespace Engine::Gl {

class GlMeshCache {
public:
    struct SubMeshRange {
        std::size_t firstIndex;
        GLsizei count;
        MeshFacing facing;  // found once per upload: back faces of a closed part are skipped
    };
    struct Uploaded {
        GLuint vertexArray = 0;
        GLuint vertexBuffer = 0;
        GLuint indexBuffer = 0;
        std::vector<SubMeshRange> subMeshes;
        std::uint64_t changeCount = 0;
        std::uint64_t lastUsedFrame = 0;
    };

    // Frames a mesh may go undrawn before its buffers are released.
    static constexpr std::uint64_t kIdleFrames = 300;

    GlMeshCache() = default;
    ~GlMeshCache();
    GlMeshCache(const GlMeshCache&) = delete;
    GlMeshCache& operator=(const GlMeshCache&) = delete;

    // The mesh's buffers, uploaded now when new or changed.
    const Uploaded& Get(const Mesh& mesh);
    // Points the bound vertex array's instance inputs at instance `first` of
    // the bound instance buffer.
    static void BindInstances(std::size_t first);
    // Ends a frame: releases what has gone undrawn too long.
    void EndFrame();

    // Uploads made so far (first ones and changes), and meshes held now.
    std::size_t Uploads() const { return uploads; }
    std::size_t Held() const { return meshes.size(); }

private:
    void Upload(const Mesh& mesh, Uploaded& target);
    static void Release(Uploaded& entry);

    std::unordered_map<std::uint64_t, Uploaded> meshes;  // by mesh serial
    std::uint64_t frame = 0;
    std::size_t uploads = 0;
};

}  // namespace Engine::Gl
