#pragma once
// DrawListBuilder: fills a frame's DrawList from the enabled renderers of the
// world (see draw_list.h for the order). It keeps its working storage, so a
// frame of the same scene allocates nothing.

#include "engine/render/draw_list.h"

#include <glm/vec3.hpp>

#include <cstdint>
#include <memory>
#include <span>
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
        const DynamicRenderer* dynamic;
        const Material* material;
        int subMesh;
        int layer;
        RenderQueue queue;
        std::uint32_t instance;  // into frameInstances
        glm::vec3 position;
    };
    struct SortItem {
        RenderQueue queue;
        float depth;
        std::uint64_t material;
        std::uint64_t mesh;
        int subMesh;
        std::uint32_t candidate;
    };

    void Gather(float deltaSeconds);
    void GatherMeshes();
    void GatherDynamic(float deltaSeconds);
    void BuildPass(const CameraView& view, DrawList& out);

    std::shared_ptr<Material> fallbackMaterial;
    std::vector<Candidate> candidates;
    std::vector<InstanceData> frameInstances;
    std::vector<SortItem> order;
};

}  // namespace Engine
