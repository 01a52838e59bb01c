#pragma once
// ParticleSystemRenderer: draws the ParticleSystem beside it as quads facing
// the camera, each particle's colour and size as they stand. Its property
// block tints them ("_Color") and applies the effects every renderer takes
// ("_HitTrigger" whitens, "_FenwoKill" glows, "DeathOpacity_" fades,
// "_ColorAdd_Brightness" adds).

#include "engine/content/content_fwd.h"
#include "engine/render/dynamic_renderer.h"
#include "engine/render/material_property_block.h"

namespace Engine {

class ParticleSystem;

class ParticleSystemRenderer : public DynamicRenderer {
public:
    void GetPropertyBlock(MaterialPropertyBlock& out) const { out = propertyBlock; }
    void SetPropertyBlock(const MaterialPropertyBlock& block) { propertyBlock = block; }

    void Simulate(float deltaSeconds) override;
    bool HasGeometry() const override;
    void Emit(const CameraView& view, DynamicGeometry& out) const override;

    static void Describe(Content::TypeBuilder<ParticleSystemRenderer>& type);

private:
    ParticleSystem* System() const;
    MaterialPropertyBlock propertyBlock;
};

}  // namespace Engine
