#include "engine/render/dynamic_renderer.h"

#include "engine/object/transform.h"
#include "engine/render/drawable_set.h"
#include "engine/render/material.h"

#include <glm/geometric.hpp>
#include <glm/vec4.hpp>

#include <algorithm>
#include <cmath>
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

namespace {

// Whether the strip's point i, between the kept points from and to, is where
// the strip would be anyway if it went straight from one to the other: both
// edges, the colour and v as a straight blend of theirs. A shot's trail flies
// straight: of its many points only the ends are needed.
bool Between(std::size_t from, std::size_t i, std::size_t to, std::span<const glm::vec3> points,
             std::span<const float> widths, std::span<const glm::vec4> colors, const std::vector<glm::vec3>& lefts,
             const std::vector<glm::vec3>& rights, const std::vector<float>& vs) {
    const glm::vec3 along = points[to] - points[from];
    const float lengthSquared = glm::dot(along, along);
    if (lengthSquared <= 0.0f) return false;
    const float f = glm::dot(points[i] - points[from], along) / lengthSquared;
    if (f <= 0.0f || f >= 1.0f) return false;
    // A four hundredth of the strip's width is far below a pixel at any
    // width that shows; a colour within an eighth of a step of 8 bits writes
    // the same (both with room for adding up over a piece, see below).
    const float near = 0.0025f * std::max(widths[i], 1e-6f);
    constexpr float kColourStep = 0.125f / 255.0f;
    const auto offBy = [f](const glm::vec3& a, const glm::vec3& b, const glm::vec3& at) {
        const glm::vec3 d = a + (b - a) * f - at;
        return glm::dot(d, d);
    };
    if (std::abs(vs[from] + (vs[to] - vs[from]) * f - vs[i]) > 1e-3f) return false;
    const glm::vec4 colour = glm::abs(colors[from] + (colors[to] - colors[from]) * f - colors[i]);
    if (std::max(std::max(colour.r, colour.g), std::max(colour.b, colour.a)) > kColourStep) return false;
    return offBy(lefts[from], lefts[to], lefts[i]) <= near * near && offBy(rights[from], rights[to], rights[i]) <= near * near;
}

}  // namespace

void AddFacingStrip(const CameraView& view, std::span<const glm::vec3> points, std::span<const float> widths,
                    std::span<const glm::vec4> colors, DynamicGeometry& out) {
    const std::size_t count = std::min({points.size(), widths.size(), colors.size()});
    if (count < 2) return;
    // Scratch kept between calls: a trail a frame allocates nothing.
    static thread_local std::vector<glm::vec3> lefts, rights;
    static thread_local std::vector<float> vs;
    static thread_local std::vector<std::size_t> kept;
    lefts.resize(count);
    rights.resize(count);
    vs.resize(count);
    const float step = 1.0f / static_cast<float>(count - 1);
    for (std::size_t i = 0; i < count; ++i) {
        const glm::vec3 tangent = points[std::min(i + 1, count - 1)] - points[i == 0 ? 0 : i - 1];
        glm::vec3 side = glm::cross(tangent, points[i] - view.position);
        const float length = glm::length(side);
        // Running straight at the camera the strip has no facing side: any will do.
        side = length > 1e-6f ? side / length : ViewRight(view);
        const glm::vec3 half = side * (widths[i] * 0.5f);
        lefts[i] = points[i] - half;
        rights[i] = points[i] + half;
        vs[i] = static_cast<float>(i) * step;
    }
    // A piece from the last kept point grows while the point before its new
    // end lies on its straight blend: then the new end lies on the same
    // straight blend as every point skipped so far, which each lay on it
    // when they were the point before the end. The tolerances add up over
    // the skipped points a little at most (less than the sum of 1/k over
    // them), and a piece skips at most a few dozen.
    constexpr std::size_t kLongestPiece = 32;
    kept.clear();
    kept.push_back(0);
    for (std::size_t to = 2; to < count; ++to) {
        const std::size_t from = kept.back();
        const bool straight = to - from <= kLongestPiece &&
                              Between(from, to - 1, to, points.first(count), widths, colors, lefts, rights, vs);
        if (!straight) kept.push_back(to - 1);
    }
    kept.push_back(count - 1);
    for (std::size_t k = 0; k < kept.size(); ++k) {
        lefts[k] = lefts[kept[k]];
        rights[k] = rights[kept[k]];
        vs[k] = vs[kept[k]];
    }
    static thread_local std::vector<glm::vec4> keptColors;
    keptColors.resize(kept.size());
    for (std::size_t k = 0; k < kept.size(); ++k) keptColors[k] = colors[kept[k]];
    out.AddStrip(lefts.data(), rights.data(), keptColors.data(), vs.data(), kept.size());
}

}  // namespace Engine
