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

#include <cmath>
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

// Opaque and additive draws group by material, then mesh, opaque instances
// nearest first; transparent ones go back to front, and only equal depths
// group.
bool DrawsBefore(const auto& a, const auto& b) {
    if (a.queue != b.queue) return a.queue < b.queue;
    if (a.queue == RenderQueue::Transparent && a.depth != b.depth) return a.depth > b.depth;
    return std::tie(a.material, a.mesh, a.subMesh, a.mirrored, a.depth, a.candidate) <
           std::tie(b.material, b.mesh, b.subMesh, b.mirrored, b.depth, b.candidate);
}

// A sphere looks the same from every side only when it is scaled alike along
// its three axes, which stay square to each other.
bool EvenlyScaled(const glm::mat4& model) {
    const glm::vec3 x(model[0]), y(model[1]), z(model[2]);
    const float lx = glm::length(x), ly = glm::length(y), lz = glm::length(z);
    const float tolerance = 1e-3f * std::max({lx, ly, lz});
    return lx > 0.0f && std::abs(lx - ly) <= tolerance && std::abs(lx - lz) <= tolerance &&
           std::abs(glm::dot(x, y)) <= tolerance * lx && std::abs(glm::dot(x, z)) <= tolerance * lx &&
           std::abs(glm::dot(y, z)) <= tolerance * ly;
}

// An instance's matrix turned to face the camera: the disc's x and y along
// the view's right and up, its front (+z) towards the camera, at the same
// place and size.
glm::mat4 FacingTheCamera(const glm::mat4& model, const glm::mat4& view) {
    const float size = glm::length(glm::vec3(model[0]));
    const glm::mat3 toWorld = glm::transpose(glm::mat3(view));  // the view's rotation undone
    glm::mat4 facing(1.0f);
    facing[0] = glm::vec4(toWorld[0] * size, 0.0f);
    facing[1] = glm::vec4(toWorld[1] * size, 0.0f);
    facing[2] = glm::vec4(toWorld[2] * size, 0.0f);
    facing[3] = model[3];
    return facing;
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
                               const float* vs, std::size_t count) {
    if (count < 2) return;
    const auto base = static_cast<std::uint32_t>(vertices.size());
    const std::size_t firstIndex = indices.size();
    vertices.resize(base + 2 * count);
    indices.resize(firstIndex + 6 * (count - 1));
    DynamicVertex* vertex = vertices.data() + base;
    for (std::size_t i = 0; i < count; ++i) {
        vertex[2 * i] = {lefts[i], {0, vs[i]}, colors[i]};
        vertex[2 * i + 1] = {rights[i], {1, vs[i]}, colors[i]};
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
        const bool evenSphere = low.disc && EvenlyScaled(model);
        for (int subMesh = 0; subMesh < drawn; ++subMesh) {
            if (mesh->GetIndices(subMesh).empty()) continue;
            const Material* material = materials[static_cast<std::size_t>(subMesh)].get();
            if (!material) material = fallbackMaterial.get();
            // Without light or texture nothing shows which way a sphere is
            // turned: its outline is all there is to draw. Blended, both its
            // sides would show, one through the other.
            const RenderQueue queue = QueueOf(*material, effects);
            const bool flat = evenSphere && !material->Lit() && material->MainTexture().empty() &&
                              queue == RenderQueue::Opaque;
            candidates.push_back({mesh, low.mesh.get(), low.radius * scale, flat ? low.disc.get() : nullptr,
                                  flat ? low.lowDisc.get() : nullptr, nullptr, material, subMesh, layer, queue,
                                  mirrored && !flat, instance, position});
        }
    }
}

void DrawListBuilder::GatherDynamic(float deltaSeconds) {
    for (DynamicRenderer* renderer : DrawableSet<DynamicRenderer>::Members()) {
        renderer->Simulate(deltaSeconds);
        if (!renderer->HasGeometry()) continue;
        const Material& material = renderer->DrawnMaterial();
        candidates.push_back({nullptr, nullptr, 0.0f, nullptr, nullptr, renderer, &material, 0,
                              renderer->GetGameObject().Layer(),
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
    SortItems(view);
    FindRuns();
    CameraPass pass{view, static_cast<std::uint32_t>(out.draws.size()), 0};
    for (const Run& run : runs) EmitRun(run, view, out);
    pass.drawCount = static_cast<std::uint32_t>(out.draws.size()) - pass.firstDraw;
    out.passes.push_back(pass);
}

void DrawListBuilder::SortItems(const CameraView& view) {
    order.clear();
    const glm::mat4 viewProjection = view.projection * view.view;
    // Pixels per unit of a sphere's radius at clip w 1.
    const float pixelsPerUnit = view.projection[1][1] * Camera::ScreenSize().y * 0.5f;
    for (std::uint32_t i = 0; i < candidates.size(); ++i) {
        const Candidate& candidate = candidates[i];
        if (!view.Sees(candidate.layer)) continue;
        // Additive draws need no order: they keep the scene's.
        const float depth = candidate.queue == RenderQueue::Additive ? 0.0f : view.DepthOf(candidate.position);
        const Mesh* drawn = candidate.disc ? candidate.disc : candidate.mesh;
        if (candidate.lowDetail) {
            const float w = std::abs((viewProjection * glm::vec4(candidate.position, 1.0f)).w);
            if (candidate.radius * pixelsPerUnit < kLowDetailBelowPixels * std::max(w, 1e-6f))
                drawn = candidate.disc ? candidate.lowDisc : candidate.lowDetail;
        }
        // Dynamic geometry sorts as mesh 0: all of one material batch.
        order.push_back({candidate.queue, depth, candidate.material->Serial(), drawn ? drawn->Serial() : 0, drawn,
                         candidate.subMesh, candidate.mirrored, i});
    }
    std::sort(order.begin(), order.end(), [](const SortItem& a, const SortItem& b) { return DrawsBefore(a, b); });
}

void DrawListBuilder::FindRuns() {
    runs.clear();
    for (std::uint32_t i = 0; i < order.size(); ++i) {
        const SortItem& item = order[i];
        const SortItem* previous = i > 0 ? &order[i - 1] : nullptr;
        const bool joins = previous && previous->queue == item.queue && previous->material == item.material &&
                           previous->mesh == item.mesh && previous->subMesh == item.subMesh &&
                           previous->mirrored == item.mirrored;
        if (joins)
            ++runs.back().count;
        else
            runs.push_back({i, 1, item.material, item.depth, item.depth});
    }
    // Opaque runs come first, each material's together, each nearest item
    // first. Drawn nearest first, what stands in front hides the rest before
    // it is shaded: a material's runs go by their nearest items, and the
    // materials by their nearest runs, keeping every batch whole.
    const auto opaqueEnd = std::find_if(runs.begin(), runs.end(), [&](const Run& run) {
        return order[run.first].queue != RenderQueue::Opaque;
    });
    for (auto group = runs.begin(); group != opaqueEnd;) {
        const auto groupEnd =
            std::find_if(group, opaqueEnd, [&](const Run& run) { return run.material != group->material; });
        float nearest = group->nearest;
        for (auto run = group; run != groupEnd; ++run) nearest = std::min(nearest, run->nearest);
        for (auto run = group; run != groupEnd; ++run) run->materialNearest = nearest;
        group = groupEnd;
    }
    std::stable_sort(runs.begin(), opaqueEnd, [](const Run& a, const Run& b) {
        return std::tie(a.materialNearest, a.material, a.nearest) < std::tie(b.materialNearest, b.material, b.nearest);
    });
}

void DrawListBuilder::EmitRun(const Run& run, const CameraView& view, DrawList& out) {
    const SortItem& head = order[run.first];
    const Candidate& first = candidates[head.candidate];
    MeshDraw draw;
    draw.mesh = head.drawn;
    draw.subMesh = first.subMesh;
    draw.material = first.material;
    draw.queue = first.queue;
    draw.mirrored = first.mirrored;
    draw.firstInstance = static_cast<std::uint32_t>(out.instances.size());
    draw.instanceCount = first.mesh ? 0 : 1;
    draw.firstIndex = static_cast<std::uint32_t>(out.geometry.indices.size());
    for (std::uint32_t i = run.first; i < run.first + run.count; ++i) {
        const Candidate& candidate = candidates[order[i].candidate];
        if (candidate.mesh) {
            out.instances.push_back(frameInstances[candidate.instance]);
            if (candidate.disc) out.instances.back().model = FacingTheCamera(out.instances.back().model, view.view);
            ++draw.instanceCount;
        } else {
            candidate.dynamic->Emit(view, out.geometry);
        }
    }
    draw.indexCount = first.mesh ? 0 : static_cast<std::uint32_t>(out.geometry.indices.size()) - draw.firstIndex;
    out.draws.push_back(draw);
}

}  // namespace Engine
