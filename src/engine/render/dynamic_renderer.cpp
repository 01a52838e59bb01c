#include "engine/render/dynamic_renderer.h"

#include "engine/object/transform.h"
#include "engine/render/drawable_set.h"
#include "engine/render/material.h"

#include <glm/geometric.hpp>

#include <algorithm>
#include <vector>

namespace Engine {

std::shared_ptr<Material> DefaultParticleMaterial() {
    // Kept for the process: the draw list points at it frame after frame.
    static const std::shared_ptr<Material> material = [] {
        auto made = std::make_shared<Material>();
        made->SetName("Default-Particle");
        made->SetLit(false);
        made->SetRenderMode(Material::RenderMode::Transparent);
        return made;
    }();
    return material;
}

DynamicRenderer::~DynamicRenderer() { DrawableSet<DynamicRenderer>::Remove(*this); }

const Material& DynamicRenderer::DrawnMaterial() const {
    if (material) return *material;
    static const std::shared_ptr<Material> fallback = DefaultParticleMaterial();
    return *fallback;
}

glm::vec3 DynamicRenderer::SortPosition() const { return GetTransform().Position(); }

void DynamicRenderer::OnEnable() { DrawableSet<DynamicRenderer>::Add(*this); }
void DynamicRenderer::OnDisable() { DrawableSet<DynamicRenderer>::Remove(*this); }

glm::vec3 ViewRight(const CameraView& view) { return {view.view[0][0], view.view[1][0], view.view[2][0]}; }
glm::vec3 ViewUp(const CameraView& view) { return {view.view[0][1], view.view[1][1], view.view[2][1]}; }

void AddFacingStrip(const CameraView& view, std::span<const glm::vec3> points, std::span<const float> widths,
                    std::span<const glm::vec4> colors, DynamicGeometry& out) {
    const std::size_t count = std::min({points.size(), widths.size(), colors.size()});
    if (count < 2) return;
    // Scratch kept between calls: a trail a frame allocates nothing.
    static thread_local std::vector<glm::vec3> lefts, rights;
    lefts.resize(count);
    rights.resize(count);
    for (std::size_t i = 0; i < count; ++i) {
        const glm::vec3 tangent = points[std::min(i + 1, count - 1)] - points[i == 0 ? 0 : i - 1];
        glm::vec3 side = glm::cross(tangent, points[i] - view.position);
        const float length = glm::length(side);
        // Running straight at the camera the strip has no facing side: any will do.
        side = length > 1e-6f ? side / length : ViewRight(view);
        const glm::vec3 half = side * (widths[i] * 0.5f);
        lefts[i] = points[i] - half;
        rights[i] = points[i] + half;
    }
    out.AddStrip(lefts.data(), rights.data(), colors.data(), count);
}

}  // namespace Engine
