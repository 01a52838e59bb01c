#include "engine/fx/fx_content.h"

#include "engine/content/object_tree.h"
#include "engine/content/registry.h"
#include "engine/content/template.h"
#include "engine/content/type_builder.h"
#include "engine/fx/particle_system.h"
#include "engine/fx/trail_renderer.h"

namespace Engine {

void DescribeEnum(Content::EnumNames<ParticleStopAction>& names);

void DescribeEnum(Content::EnumNames<ParticleStopAction>& names) {
    names.Add("None", ParticleStopAction::None)
        .Add("Disable", ParticleStopAction::Disable)
        .Add("Destroy", ParticleStopAction::Destroy)
        .Add("Callback", ParticleStopAction::Callback);
}

void ParticleSystem::Describe(Content::TypeBuilder<ParticleSystem>& type) {
    type.Field("duration", &ParticleSystem::duration)
        .Field("looping", &ParticleSystem::looping)
        .Field("startLifetime", &ParticleSystem::startLifetime)
        .Field("startSpeed", &ParticleSystem::startSpeed)
        .Field("playOnAwake", &ParticleSystem::playOnAwake)
        .Field("stopAction", &ParticleSystem::stopAction)
        .Field("emissionRateOverTime", &ParticleSystem::emissionRateOverTime);
}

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
        .Field("emitting", &TrailRenderer::emitting);
}

void RegisterFxContent(Content::Registry& registry) {
    registry.RegisterComponent<ParticleSystem>("ParticleSystem");
    registry.RegisterComponent<TrailRenderer>("TrailRenderer");
}

}  // namespace Engine
