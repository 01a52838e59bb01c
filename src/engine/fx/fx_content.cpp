#include "engine/fx/fx_content.h"

#include "engine/content/registry.h"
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
        .Field("playOnAwake", &ParticleSystem::playOnAwake)
        .Field("stopAction", &ParticleSystem::stopAction)
        .Field("emissionRateOverTime", &ParticleSystem::emissionRateOverTime);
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
