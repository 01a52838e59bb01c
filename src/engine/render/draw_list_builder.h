#pragma once
// DrawListBuilder: fills a frame's DrawList from the enabled renderers of the
// world (see draw_list.h for the order). It keeps its working storage, so a
// frame of the same scene allocates nothing.

#include "engine/render/draw_list.h"
#include "engine/render/primitives.h"

#include <glm/vec3.hpp>

#include <cstdint>
#include <memory>
#include <span>
#include <unordered_map>
#include <vector>

namespace Engine {

class DynamicRenderer;

class DrawListBuilder {
public:
    DrawListBuilder();
    ~DrawListBuilder();

    // Replaces out by one pass per view, in the order given. Dynamic
    // renderers first advance by deltaSeconds (only when there is a view:
    // nothing is simulated that no camera draws).
    void Build(std::span<const CameraView> views, DrawList& out, float deltaSeconds = 0.0f);

private:
    // One sub-mesh of a renderer with its material, or one dynamic renderer,
    // gathered once a frame and filtered per view by layer.
    struct Candidate {
        const Mesh* mesh;  // null for a dynamic renderer
        const Mesh* lowDetail;  // its version for drawing small, or null
        float radius;           // in the world, of the sphere that holds it (with a low detail)
        // Set when the mesh draws as a disc turned to face the camera (and
        // its low detail one): an unlit, untextured sphere of even scale.
        const Mesh* disc;
        const Mesh* lowDisc;
        const DynamicRenderer* dynamic;
        const Material* material;
        int subMesh;
        int layer;
        RenderQueue queue;
        bool mirrored;
        std::uint32_t instance;  // into frameInstances
        glm::vec3 position;
    };
    struct SortItem {
        RenderQueue queue;
        float depth;
        std::uint64_t material;
        std::uint64_t mesh;
        const Mesh* drawn;  // the candidate's mesh or its low detail one
        int subMesh;
        bool mirrored;
        std::uint32_t candidate;
    };

    void Gather(float deltaSeconds);
    void GatherMeshes();
    void GatherDynamic(float deltaSeconds);
    // Consecutive sorted items that become one draw.
    struct Run {
        std::uint32_t first;  // into order
        std::uint32_t count;
        std::uint64_t material;
        float nearest;          // the depth of its nearest item
        float materialNearest;  // of every run of its material (opaque only)
    };

    void BuildPass(const CameraView& view, DrawList& out);
    void SortItems(const CameraView& view);
    void FindRuns();
    void EmitRun(const Run& run, const CameraView& view, DrawList& out);

    // A mesh's low detail version, looked up once per mesh.
    const LowDetailMesh& LowDetailFor(const Mesh& mesh);

    std::shared_ptr<Material> fallbackMaterial;
    std::unordered_map<std::uint64_t, LowDetailMesh> lowDetails;  // by mesh serial
    std::vector<Candidate> candidates;
    std::vector<InstanceData> frameInstances;
    std::vector<SortItem> order;
    std::vector<Run> runs;
};

}  // namespace Engine
