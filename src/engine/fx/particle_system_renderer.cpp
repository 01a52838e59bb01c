/*
 * Turns the live particles of the neighbouring ParticleSystem into camera-facing quads. The system
 * is looked up on each call and may be absent, in which case nothing is simulated or drawn.
 * Simulate moves the particles on, HasGeometry tells whether there are some, and Emit writes one
 * quad for each, with the property block's effects worked into its vertex colour.
 */
#include "engine/fx/particle_system_renderer.h"

#include "engine/content/type_builder.h"
#include "engine/render/material.h"
#include "engine/fx/particle_system.h"
#include "engine/object/game_object.h"

#include <glm/common.hpp>

#include <algorithm>

namespace Engine {
namespace {

struct BlockIds {
    int tint = MaterialPropertyBlock::PropertyToId("_Color");
    int hit = MaterialPropertyBlock::PropertyToId("_HitTrigger");
    int glow = MaterialPropertyBlock::PropertyToId("_FenwoKill");
    int opacity = MaterialPropertyBlock::PropertyToId("DeathOpacity_");
    int brightness = MaterialPropertyBlock::PropertyToId("_ColorAdd_Brightness");
};

// The shaders' effects, applied to a vertex colour (strips carry no instance).
glm::vec4 ApplyBlock(const MaterialPropertyBlock& block, glm::vec4 color) {
    // The names are turned into ids once, on the first call, and shared by all renderers.
    static const BlockIds ids;
    if (block.IsEmpty()) return color;
    color *= block.GetColor(ids.tint, glm::vec4(1.0f));
    const float hit = std::clamp(block.GetFloat(ids.hit, 0.0f), 0.0f, 1.0f);
    // Whitening follows the tint, so a full hit hides it: at hit 0.5 a channel of 0.2 becomes 0.6.
    // Glow and brightness are added afterwards without a clamp and can pass 1.
    glm::vec3 rgb = glm::mix(glm::vec3(color), glm::vec3(1.0f), hit);
    rgb += block.GetFloat(ids.glow, 0.0f) * glm::vec3(0.9f, 0.55f, 0.15f) + glm::vec3(block.GetFloat(ids.brightness, 0.0f));
    return {rgb, color.a * block.GetFloat(ids.opacity, 1.0f)};
}

}  // namespace

ParticleSystem* ParticleSystemRenderer::System() const { return GetComponent<ParticleSystem>(); }

void ParticleSystemRenderer::Simulate(float deltaSeconds) {
    if (ParticleSystem* system = System()) system->Simulate(deltaSeconds);
}

bool ParticleSystemRenderer::HasGeometry() const {
    const ParticleSystem* system = System();
    return system && !system->Particles().empty();
}

void ParticleSystemRenderer::Emit(const CameraView& view, DynamicGeometry& out) const {
    const ParticleSystem* system = System();
    if (!system) return;
    const glm::vec3 right = ViewRight(view);
    const glm::vec3 up = ViewUp(view);
    for (const Particle& particle : system->Particles()) {
        // The position is the quad's centre, so size 2 reaches 1 unit to each side.
        const float half = system->SizeOf(particle) * 0.5f;
        const glm::vec3 across = right * half, along = up * half;
        // The corners run round the edge of the quad, not row by row.
        const glm::vec3 corners[4] = {particle.position - across - along, particle.position + across - along,
                                      particle.position + across + along, particle.position - across + along};
        out.AddQuad(corners, ApplyBlock(propertyBlock, system->ColorOf(particle)));
    }
}

void ParticleSystemRenderer::Describe(Content::TypeBuilder<ParticleSystemRenderer>& type) { DescribeMaterial(type); }

}  // namespace Engine
