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

class DrawListBuilder {
public:
    DrawListBuilder();
    ~DrawListBuilder();

    // Replaces out by one pass per view, in the order given.
    void Build(std::span<const CameraView> views, DrawList& out);

private:
    // One sub-mesh of a renderer with its material, gathered once a frame
    // and filtered per view by layer.
    struct Candidate {
        const Mesh* mesh;
        const Material* material;
        int subMesh;
        int layer;
        RenderQueue queue;
        std::uint32_t instance;  // into frameInstances and positions
    };
    struct SortItem {
        RenderQueue queue;
        float depth;
        std::uint64_t material;
        std::uint64_t mesh;
        int subMesh;
        std::uint32_t candidate;
    };

    void Gather();
    void BuildPass(const CameraView& view, DrawList& out);

    std::shared_ptr<Material> fallbackMaterial;
    std::vector<Candidate> candidates;
    std::vector<InstanceData> frameInstances;
    std::vector<glm::vec3> positions;
    std::vector<SortItem> order;
};

}  // namespace Engine
