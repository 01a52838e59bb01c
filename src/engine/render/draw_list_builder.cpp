#include "engine/render/draw_list_builder.h"

#include "engine/object/game_object.h"
#include "engine/object/transform.h"
#include "engine/render/drawable_set.h"
#include "engine/render/dynamic_renderer.h"
#include "engine/render/material.h"
#include "engine/render/material_property_block.h"
#include "engine/render/mesh.h"
#include "engine/render/mesh_filter.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/overlay_source.h"
#include "engine/render/camera.h"

#include <glm/geometric.hpp>
#include <glm/matrix.hpp>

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

// A built-in round shape whose holding sphere is less than this many pixels
// in radius draws with its low detail version.
constexpr float kLowDetailBelowPixels = 12.0f;

// Opaque and additive draws group by material, then mesh; transparent ones
// go back to front, and only equal depths group.
bool DrawsBefore(const auto& a, const auto& b) {
    if (a.queue != b.queue) return a.queue < b.queue;
    if (a.queue == RenderQueue::Transparent && a.depth != b.depth) return a.depth > b.depth;
    return std::tie(a.material, a.mesh, a.subMesh, a.mirrored, a.candidate) <
           std::tie(b.material, b.mesh, b.subMesh, b.mirrored, b.candidate);
}

}  // namespace

float CameraView::DepthOf(glm::vec3 world) const { return glm::dot(world - position, forward); }

void DrawList::Clear() {
    passes.clear();
    draws.clear();
    instances.clear();
    geometry.Clear();
}

DrawStats DrawList::Stats() const {
    DrawStats stats;
    stats.draws = draws.size();
    stats.instances = instances.size();
    for (const MeshDraw& draw : draws)
        stats.triangles += draw.mesh ? draw.mesh->GetIndices(draw.subMesh).size() / 3 * draw.instanceCount
                                     : draw.indexCount / 3;
    return stats;
}

void DynamicGeometry::AddQuad(const glm::vec3 (&corners)[4], glm::vec4 color) {
    const auto base = static_cast<std::uint32_t>(vertices.size());
    const std::size_t firstIndex = indices.size();
    // Sized once and written in place: a frame adds tens of thousands.
    vertices.resize(base + 4);
    indices.resize(firstIndex + 6);
    DynamicVertex* vertex = vertices.data() + base;
    vertex[0] = {corners[0], {0, 0}, color};
    vertex[1] = {corners[1], {1, 0}, color};
    vertex[2] = {corners[2], {1, 1}, color};
    vertex[3] = {corners[3], {0, 1}, color};
    std::uint32_t* index = indices.data() + firstIndex;
    const std::uint32_t quad[6] = {base, base + 1, base + 2, base, base + 2, base + 3};
    std::copy(std::begin(quad), std::end(quad), index);
}

void DynamicGeometry::AddStrip(const glm::vec3* lefts, const glm::vec3* rights, const glm::vec4* colors,
                               std::size_t count) {
    if (count < 2) return;
    const auto base = static_cast<std::uint32_t>(vertices.size());
    const std::size_t firstIndex = indices.size();
    vertices.resize(base + 2 * count);
    indices.resize(firstIndex + 6 * (count - 1));
    DynamicVertex* vertex = vertices.data() + base;
    const float step = 1.0f / static_cast<float>(count - 1);
    for (std::size_t i = 0; i < count; ++i) {
        const float v = static_cast<float>(i) * step;
        vertex[2 * i] = {lefts[i], {0, v}, colors[i]};
        vertex[2 * i + 1] = {rights[i], {1, v}, colors[i]};
    }
    std::uint32_t* index = indices.data() + firstIndex;
    for (std::uint32_t i = 0; i + 1 < count; ++i, index += 6) {
        const std::uint32_t a = base + 2 * i, b = a + 1, c = a + 2, d = a + 3;
        index[0] = a;
        index[1] = b;
        index[2] = d;
        index[3] = a;
        index[4] = d;
        index[5] = c;
    }
}

DrawListBuilder::DrawListBuilder() : fallbackMaterial(Material::Default()) {}
DrawListBuilder::~DrawListBuilder() = default;

void DrawListBuilder::Build(std::span<const CameraView> views, DrawList& out, float deltaSeconds) {
    out.Clear();
    if (views.empty()) {
        // No camera draws the world (a launch before its first scene's
        // camera): the screen clears black and its canvases, the loading
        // screen among them, still draw over it.
        IOverlaySource* overlay = OverlaySource();
        if (!overlay) return;
        CameraPass black;  // a pass that only clears, to the view's black
        black.view.clear = CameraClear::Color;
        out.passes.push_back(black);
        overlay->AddOverlayPasses(out, Camera::ScreenSize());
        return;
    }
    Gather(deltaSeconds);
    for (const CameraView& view : views) BuildPass(view, out);
    if (IOverlaySource* overlay = OverlaySource()) overlay->AddOverlayPasses(out, Camera::ScreenSize());
}

namespace {
IOverlaySource*& InstalledOverlay() {
    static IOverlaySource* source = nullptr;
    return source;
}
}  // namespace

void SetOverlaySource(IOverlaySource* source) { InstalledOverlay() = source; }
IOverlaySource* OverlaySource() { return InstalledOverlay(); }

void DrawListBuilder::Gather(float deltaSeconds) {
    candidates.clear();
    frameInstances.clear();
    GatherMeshes();
    GatherDynamic(deltaSeconds);
}

void DrawListBuilder::GatherMeshes() {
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
        const glm::mat4 model = transform.LocalToWorldMatrix();
        const bool mirrored = glm::determinant(glm::mat3(model)) < 0.0f;
        const LowDetailMesh& low = LowDetailFor(*mesh);
        const float scale = std::max({glm::length(glm::vec3(model[0])), glm::length(glm::vec3(model[1])),
                                      glm::length(glm::vec3(model[2]))});
        frameInstances.push_back({model, effects});
        const glm::vec3 position = transform.Position();
        const int layer = renderer->GetGameObject().Layer();
        for (int subMesh = 0; subMesh < drawn; ++subMesh) {
            if (mesh->GetIndices(subMesh).empty()) continue;
            const Material* material = materials[static_cast<std::size_t>(subMesh)].get();
            if (!material) material = fallbackMaterial.get();
            candidates.push_back(
                {mesh, low.mesh.get(), low.radius * scale, nullptr, material, subMesh, layer, QueueOf(*material, effects),
                 mirrored, instance, position});
        }
    }
}

void DrawListBuilder::GatherDynamic(float deltaSeconds) {
    for (DynamicRenderer* renderer : DrawableSet<DynamicRenderer>::Members()) {
        renderer->Simulate(deltaSeconds);
        if (!renderer->HasGeometry()) continue;
        const Material& material = renderer->DrawnMaterial();
        candidates.push_back({nullptr, nullptr, 0.0f, renderer, &material, 0, renderer->GetGameObject().Layer(),
                              QueueOf(material, InstanceEffects{}), false, 0, renderer->SortPosition()});
    }
}

const LowDetailMesh& DrawListBuilder::LowDetailFor(const Mesh& mesh) {
    // Serials are never reused: an entry of a mesh gone only takes room.
    if (lowDetails.size() > 4096) lowDetails.clear();
    auto [at, added] = lowDetails.try_emplace(mesh.Serial());
    if (added) at->second = LowDetailOf(mesh);
    return at->second;
}

void DrawListBuilder::BuildPass(const CameraView& view, DrawList& out) {
    order.clear();
    const glm::mat4 viewProjection = view.projection * view.view;
    // Pixels per unit of a sphere's radius at clip w 1.
    const float pixelsPerUnit = view.projection[1][1] * Camera::ScreenSize().y * 0.5f;
    for (std::uint32_t i = 0; i < candidates.size(); ++i) {
        const Candidate& candidate = candidates[i];
        if (!view.Sees(candidate.layer)) continue;
        const float depth = candidate.queue == RenderQueue::Transparent ? view.DepthOf(candidate.position) : 0.0f;
        const Mesh* drawn = candidate.mesh;
        if (candidate.lowDetail) {
            const float w = std::abs((viewProjection * glm::vec4(candidate.position, 1.0f)).w);
            if (candidate.radius * pixelsPerUnit < kLowDetailBelowPixels * std::max(w, 1e-6f)) drawn = candidate.lowDetail;
        }
        // Dynamic geometry sorts as mesh 0: all of one material batch.
        order.push_back({candidate.queue, depth, candidate.material->Serial(), drawn ? drawn->Serial() : 0, drawn,
                         candidate.subMesh, candidate.mirrored, i});
    }
    std::sort(order.begin(), order.end(), [](const SortItem& a, const SortItem& b) { return DrawsBefore(a, b); });

    CameraPass pass{view, static_cast<std::uint32_t>(out.draws.size()), 0};
    const SortItem* previous = nullptr;
    for (const SortItem& item : order) {
        const Candidate& candidate = candidates[item.candidate];
        const bool joins = previous && previous->queue == item.queue && previous->material == item.material &&
                           previous->mesh == item.mesh && previous->subMesh == item.subMesh &&
                           previous->mirrored == item.mirrored;
        if (!joins) {
            MeshDraw draw;
            draw.mesh = item.drawn;
            draw.subMesh = candidate.subMesh;
            draw.material = candidate.material;
            draw.queue = candidate.queue;
            draw.mirrored = candidate.mirrored;
            draw.firstInstance = static_cast<std::uint32_t>(out.instances.size());
            draw.instanceCount = candidate.mesh ? 0 : 1;
            draw.firstIndex = static_cast<std::uint32_t>(out.geometry.indices.size());
            out.draws.push_back(draw);
        }
        previous = &item;
        MeshDraw& draw = out.draws.back();
        if (candidate.mesh) {
            out.instances.push_back(frameInstances[candidate.instance]);
            ++draw.instanceCount;
        } else {
            candidate.dynamic->Emit(view, out.geometry);
            draw.indexCount = static_cast<std::uint32_t>(out.geometry.indices.size()) - draw.firstIndex;
        }
    }
    pass.drawCount = static_cast<std::uint32_t>(out.draws.size()) - pass.firstDraw;
    out.passes.push_back(pass);
}

}  // namespace Engine
