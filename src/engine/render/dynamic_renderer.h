#pragma once
// DynamicRenderer: the base of renderers whose geometry is made anew for each
// camera (trails, lines, particles): camera-facing strips and quads of
// coloured vertices drawn with one material, unlit. Enabled on an active
// object, it is in the frame's draw list; runs of one material batch into
// one draw even across renderers.

#include "engine/content/content_fwd.h"
#include "engine/object/component.h"
#include "engine/render/draw_list.h"

#include <glm/vec3.hpp>

#include <cstddef>
#include <memory>
#include <span>

namespace Engine {

class Material;
template <class T>
class DrawableSet;

class DynamicRenderer : public Component {
public:
    ~DynamicRenderer() override;

    // The material drawn with; none draws with the shared default particle
    // material (unlit, alpha blended).
    const std::shared_ptr<Material>& SharedMaterial() const { return material; }
    void SetSharedMaterial(std::shared_ptr<Material> value) { material = std::move(value); }
    // The material in use: its own, else the default particle material.
    const Material& DrawnMaterial() const;

    // Once a frame while a camera draws, before any Emit.
    virtual void Simulate(float /*deltaSeconds*/) {}
    // Whether it has anything to draw now.
    virtual bool HasGeometry() const = 0;
    // Where it stands for back-to-front sorting.
    virtual glm::vec3 SortPosition() const;
    // Appends its geometry for the view.
    virtual void Emit(const CameraView& view, DynamicGeometry& out) const = 0;

    // The authored field shared by every dynamic renderer: "material".
    static void DescribeMaterial(auto& type) { type.Field("material", &DynamicRenderer::material); }

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    friend class DrawableSet<DynamicRenderer>;
    std::shared_ptr<Material> material;
    std::size_t drawableSlot = static_cast<std::size_t>(-1);
};

// The material of dynamic renderers that name none ("Default-Particle").
std::shared_ptr<Material> DefaultParticleMaterial();

// Appends a strip through the points that turns its face to the view, each
// point as wide and coloured as given (one of each per point).
void AddFacingStrip(const CameraView& view, std::span<const glm::vec3> points, std::span<const float> widths,
                    std::span<const glm::vec4> colors, DynamicGeometry& out);

// The view's right and up directions in world space.
glm::vec3 ViewRight(const CameraView& view);
glm::vec3 ViewUp(const CameraView& view);

}  // namespace Engine
