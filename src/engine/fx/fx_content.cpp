/*
 * Describes the particle and trail components field by field for the content system and registers
 * them, so that authored data can fill them. The Describe methods pair each authored key with a
 * member, and the DescribeEnum overloads give the words for enum values. AuthoredStartLifetime
 * goes the other way, reading one value out of a template without building its object.
 */
#include "engine/fx/fx_content.h"

#include "engine/content/object_tree.h"
#include "engine/content/registry.h"
#include "engine/content/template.h"
#include "engine/content/type_builder.h"
#include "engine/render/material.h"
#include "engine/fx/particle_system.h"
#include "engine/fx/particle_system_renderer.h"
#include "engine/fx/trail_renderer.h"

namespace Engine {

void DescribeEnum(Content::EnumNames<ParticleStopAction>& names);

void DescribeEnum(Content::EnumNames<ParticleStopAction>& names) {
    names.Add("None", ParticleStopAction::None)
        .Add("Disable", ParticleStopAction::Disable)
        .Add("Destroy", ParticleStopAction::Destroy)
        .Add("Callback", ParticleStopAction::Callback);
}

// Simulate and Emit use emissionRateCurve and startLifetimeCurve once their length is above 0;
// emissionRateOverTime and startLifetime are the fallback there.
void ParticleSystem::Describe(Content::TypeBuilder<ParticleSystem>& type) {
    type.Field("duration", &ParticleSystem::duration)
        .Field("looping", &ParticleSystem::looping)
        .Field("startLifetime", &ParticleSystem::startLifetime)
        .Field("startSpeed", &ParticleSystem::startSpeed)
        .Field("playOnAwake", &ParticleSystem::playOnAwake)
        .Field("stopAction", &ParticleSystem::stopAction)
        .Field("emissionRateOverTime", &ParticleSystem::emissionRateOverTime)
        .Field("startSize", &ParticleSystem::startSize)
        .Field("startColor", &ParticleSystem::startColor)
        .Field("gravityModifier", &ParticleSystem::gravityModifier)
        .Field("maxParticles", &ParticleSystem::maxParticles)
        .Field("startLifetimeCurve", &ParticleSystem::startLifetimeCurve)
        .Field("emissionRateCurve", &ParticleSystem::emissionRateCurve)
        .Field("bursts", &ParticleSystem::bursts)
        .Field("shape", &ParticleSystem::shape)
        .Field("colorOverLifetime", &ParticleSystem::colorOverLifetime)
        .Field("sizeOverLifetime", &ParticleSystem::sizeOverLifetime);
}

// The time counts seconds from the start of a cycle; a looping system repeats the burst every
// duration.
void ParticleBurst::Describe(Content::TypeBuilder<ParticleBurst>& type) {
    type.Field("time", &ParticleBurst::time).Field("count", &ParticleBurst::count);
}

// A new kind also needs a case in ParticleSystem::Emit, or its particles start at the local origin
// heading along z.
void DescribeEnum(Content::EnumNames<ParticleShape::Kind>& names) {
    names.Add("None", ParticleShape::Kind::None)
        .Add("Cone", ParticleShape::Kind::Cone)
        .Add("Sphere", ParticleShape::Kind::Sphere)
        .Add("Box", ParticleShape::Kind::Box);
}

// The angle is in degrees, and Emit clamps it to between 0 and 89. radiusThickness runs from 0,
// only the outer edge, to 1, the whole shape, and boxSize holds full edge lengths.
void ParticleShape::Describe(Content::TypeBuilder<ParticleShape>& type) {
    type.Field("kind", &ParticleShape::kind)
        .Field("angle", &ParticleShape::angle)
        .Field("radius", &ParticleShape::radius)
        .Field("radiusThickness", &ParticleShape::radiusThickness)
        .Field("boxSize", &ParticleShape::boxSize);
}

// The time is a share of the particle's life, from 0 to 1. EvaluateGradient walks the keys in the
// order given, so they must be listed by rising time.
void ColorKey::Describe(Content::TypeBuilder<ColorKey>& type) {
    type.Field("time", &ColorKey::time).Field("color", &ColorKey::color);
}

// Looks only at the tree's first node, and there at the first component whose type is exactly
// ParticleSystem. Gives nullopt when there is none, and leaves startLifetimeCurve out of account.
std::optional<float> ParticleSystem::AuthoredStartLifetime(const Template& original) {
    const auto& nodes = original.Tree().nodes;
    if (nodes.empty()) return std::nullopt;
    for (const Content::ComponentPlan* plan : nodes.front().components) {
        if (!plan || !plan->kind || plan->kind->type != typeid(ParticleSystem)) continue;
        // A detached probe takes the authored values; it never joins an object.
        ParticleSystem probe;
        Content::ApplyFields(plan->fields, &probe, nullptr);
        return probe.startLifetime;
    }
    return std::nullopt;
}

void TrailRenderer::Describe(Content::TypeBuilder<TrailRenderer>& type) {
    type.Field("time", &TrailRenderer::time)
        .Field("minVertexDistance", &TrailRenderer::minVertexDistance)
        .Field("emitting", &TrailRenderer::emitting)
        .Field("startWidth", &TrailRenderer::startWidth)
        .Field("endWidth", &TrailRenderer::endWidth)
        .Field("startColor", &TrailRenderer::startColor)
        .Field("endColor", &TrailRenderer::endColor);
    DescribeMaterial(type);
}

void RegisterFxContent(Content::Registry& registry) {
    registry.RegisterComponent<ParticleSystem>("ParticleSystem");
    registry.RegisterComponent<TrailRenderer>("TrailRenderer");
    registry.RegisterComponent<ParticleSystemRenderer>("ParticleSystemRenderer");
}

}  // namespace Engine
