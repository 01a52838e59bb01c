#pragma once
// DrawList: what one frame draws, in order, built without a graphics API so
// tests and benchmarks can read it and a backend only has to replay it.
//
// One pass per enabled camera, lowest depth first. In each pass: opaque
// meshes grouped by material then mesh, transparent ones back to front, then
// additive ones grouped by material (adding light is the same in any order,
// so they need no sort and batch across the scene). Every run of one mesh,
// sub-mesh and material is one instanced draw; what a renderer's property
// block changes travels in its instance's data, so a block breaks no batch.
// Geometry made per camera (trails, lines, particles) sorts with the meshes
// of its queue, and runs of one material share one draw of their vertices.
// Mirrored instances (see MeshDraw::mirrored) batch apart from the others.

#include "engine/render/camera_view.h"

#include <glm/mat4x4.hpp>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <glm/vec4.hpp>

#include <cstdint>
#include <vector>

namespace Engine {

class Material;
class Mesh;

enum class RenderQueue : std::uint8_t { Opaque, Transparent, Additive };

// The block values the shaders read, per instance.
struct InstanceEffects {
    float hit = 0.0f;         // "_HitTrigger": 1 whitens the surface
    float glow = 0.0f;        // "_FenwoKill": 1 glows
    float opacity = 1.0f;     // "DeathOpacity_": 0 has faded out
    float brightness = 0.0f;  // "_ColorAdd_Brightness": added to the colour
};

struct InstanceData {
    glm::mat4 model{1.0f};
    InstanceEffects effects;
};

// A vertex of geometry made for one camera, in world space.
struct DynamicVertex {
    glm::vec3 position;
    glm::vec2 uv;
    glm::vec4 color;
};

struct DynamicGeometry {
    std::vector<DynamicVertex> vertices;
    std::vector<std::uint32_t> indices;

    // A quad of corners in order around it, uvs (0,0) (1,0) (1,1) (0,1).
    void AddQuad(const glm::vec3 (&corners)[4], glm::vec4 color);
    // A strip: one pair of vertices (left, right) per point of it, each pair
    // joined to the next by two triangles; u is 0 on the left and 1 on the
    // right, v each point's along the strip.
    void AddStrip(const glm::vec3* lefts, const glm::vec3* rights, const glm::vec4* colors, const float* vs,
                  std::size_t count);
    void Clear() {
        vertices.clear();
        indices.clear();
    }
};

// One draw: an instanced sub-mesh with a material, or (mesh null) a range of
// the frame's dynamic geometry. The pointers are valid while the frame that
// built the list lasts.
struct MeshDraw {
    const Mesh* mesh = nullptr;
    int subMesh = 0;
    const Material* material = nullptr;
    RenderQueue queue = RenderQueue::Opaque;
    // Its instances' matrices turn the mesh inside out (an odd number of
    // negative scales), which swaps which side of each triangle is its front.
    bool mirrored = false;
    std::uint32_t firstInstance = 0;  // into DrawList::instances
    std::uint32_t instanceCount = 0;
    std::uint32_t firstIndex = 0;  // into DrawList::geometry.indices (no mesh)
    std::uint32_t indexCount = 0;
};

struct CameraPass {
    CameraView view;
    std::uint32_t firstDraw = 0;  // into DrawList::draws
    std::uint32_t drawCount = 0;
};

struct DrawStats {
    std::size_t draws = 0;
    std::size_t instances = 0;
    std::size_t triangles = 0;
};

struct DrawList {
    std::vector<CameraPass> passes;
    std::vector<MeshDraw> draws;
    std::vector<InstanceData> instances;
    DynamicGeometry geometry;

    // Empties the list and keeps its storage for the next frame.
    void Clear();
    DrawStats Stats() const;
};

}  // namespace Engine
