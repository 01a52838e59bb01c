#include "engine/render/draw_list_builder.h"

#include "engine/object/game_object.h"
#include "engine/object/transform.h"
#include "engine/render/drawable_set.h"
#include "engine/render/material.h"
#include "engine/render/material_property_block.h"
#include "engine/render/mesh.h"
#include "engine/render/mesh_filter.h"
#include "engine/render/mesh_renderer.h"

#include <glm/geometric.hpp>

#include <algorithm>
#include <tuple>

namespace Engine {
namespace {

// The block properties the game writes, by the names its shaders use.
struct EffectIds {
    int hit = MaterialPropertyBlock::PropertyToId("_HitTrigger");
    int glow = MaterialPropertyBlock::PropertyToId("_FenwoKill");
    int opacity = MaterialPropertyBlock::PropertyToId("DeathOpacity_");
    int brightness = MaterialPropertyBlock::PropertyToId("_ColorAdd_Brightness");
};

InstanceEffects ReadEffects(const MeshRenderer& renderer) {
    static const EffectIds ids;
    InstanceEffects effects;
    if (!renderer.HasPropertyBlock()) return effects;
    const MaterialPropertyBlock& block = renderer.PropertyBlock();
    effects.hit = block.GetFloat(ids.hit, effects.hit);
    effects.glow = block.GetFloat(ids.glow, effects.glow);
    effects.opacity = block.GetFloat(ids.opacity, effects.opacity);
    effects.brightness = block.GetFloat(ids.brightness, effects.brightness);
    return effects;
}

RenderQueue QueueOf(const Material& material, const InstanceEffects& effects) {
    switch (material.GetRenderMode()) {
        case Material::RenderMode::Additive:
            return RenderQueue::Additive;
        case Material::RenderMode::Transparent:
            return RenderQueue::Transparent;
        case Material::RenderMode::Opaque:
            break;
    }
    // A fading opaque surface blends until it is gone.
    return effects.opacity < 1.0f ? RenderQueue::Transparent : RenderQueue::Opaque;
}

// Opaque and additive draws group by material, then mesh; transparent ones
// go back to front, and only equal depths group.
bool DrawsBefore(const auto& a, const auto& b) {
    if (a.queue != b.queue) return a.queue < b.queue;
    if (a.queue == RenderQueue::Transparent && a.depth != b.depth) return a.depth > b.depth;
    return std::tie(a.material, a.mesh, a.subMesh, a.candidate) < std::tie(b.material, b.mesh, b.subMesh, b.candidate);
}

}  // namespace

float CameraView::DepthOf(glm::vec3 world) const { return glm::dot(world - position, forward); }

void DrawList::Clear() {
    passes.clear();
    draws.clear();
    instances.clear();
}

DrawStats DrawList::Stats() const {
    DrawStats stats;
    stats.draws = draws.size();
    stats.instances = instances.size();
    for (const MeshDraw& draw : draws)
        stats.triangles += draw.mesh->GetIndices(draw.subMesh).size() / 3 * draw.instanceCount;
    return stats;
}

DrawListBuilder::DrawListBuilder() : fallbackMaterial(Material::Default()) {}
DrawListBuilder::~DrawListBuilder() = default;

void DrawListBuilder::Build(std::span<const CameraView> views, DrawList& out) {
    out.Clear();
    Gather();
    for (const CameraView& view : views) BuildPass(view, out);
}

void DrawListBuilder::Gather() {
    candidates.clear();
    frameInstances.clear();
    positions.clear();
    for (const MeshRenderer* renderer : DrawableSet<MeshRenderer>::Members()) {
        const MeshFilter* filter = renderer->GetComponent<MeshFilter>();
        const Mesh* mesh = filter ? filter->SharedMesh().get() : nullptr;
        if (!mesh) continue;
        const auto& materials = renderer->SharedMaterials();
        const int drawn = std::min(mesh->SubMeshCount(), static_cast<int>(materials.size()));
        if (drawn == 0) continue;
        const auto instance = static_cast<std::uint32_t>(frameInstances.size());
        const InstanceEffects effects = ReadEffects(*renderer);
        const Transform& transform = renderer->GetTransform();
        frameInstances.push_back({transform.LocalToWorldMatrix(), effects});
        positions.push_back(transform.Position());
        const int layer = renderer->GetGameObject().Layer();
        for (int subMesh = 0; subMesh < drawn; ++subMesh) {
            if (mesh->GetIndices(subMesh).empty()) continue;
            const Material* material = materials[static_cast<std::size_t>(subMesh)].get();
            if (!material) material = fallbackMaterial.get();
            candidates.push_back({mesh, material, subMesh, layer, QueueOf(*material, effects), instance});
        }
    }
}

void DrawListBuilder::BuildPass(const CameraView& view, DrawList& out) {
    order.clear();
    for (std::uint32_t i = 0; i < candidates.size(); ++i) {
        const Candidate& candidate = candidates[i];
        if (!view.Sees(candidate.layer)) continue;
        const float depth =
            candidate.queue == RenderQueue::Transparent ? view.DepthOf(positions[candidate.instance]) : 0.0f;
        order.push_back({candidate.queue, depth, candidate.material->Serial(), candidate.mesh->Serial(),
                         candidate.subMesh, i});
    }
    std::sort(order.begin(), order.end(), [](const SortItem& a, const SortItem& b) { return DrawsBefore(a, b); });

    CameraPass pass{view, static_cast<std::uint32_t>(out.draws.size()), 0};
    const SortItem* previous = nullptr;
    for (const SortItem& item : order) {
        const Candidate& candidate = candidates[item.candidate];
        const bool joins = previous && previous->queue == item.queue && previous->material == item.material &&
                           previous->mesh == item.mesh && previous->subMesh == item.subMesh;
        if (!joins)
            out.draws.push_back({candidate.mesh, candidate.subMesh, candidate.material, candidate.queue,
                                 static_cast<std::uint32_t>(out.instances.size()), 0});
        out.instances.push_back(frameInstances[candidate.instance]);
        ++out.draws.back().instanceCount;
        previous = &item;
    }
    pass.drawCount = static_cast<std::uint32_t>(out.draws.size()) - pass.firstDraw;
    out.passes.push_back(pass);
}

}  // namespace Engine
