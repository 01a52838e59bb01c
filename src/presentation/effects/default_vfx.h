#pragma once
// DefaultVfx: the game's fallback effect templates, on the game controller's
// object for the whole process. Callers use their own template when set,
// else the one here, and show nothing when both are unset.

#include "engine/content/content_fwd.h"
#include "engine/object/component.h"

#include <memory>

namespace Engine {
class Template;
using TemplateRef = std::shared_ptr<const Template>;
}  // namespace Engine

namespace Quor {

class DefaultVfx : public Engine::Component {
public:
    // The live instance (the game controller's), or nullptr.
    static DefaultVfx* Instance();

    const Engine::TemplateRef& ProjectileWallImpactVfx() const { return projectileWallImpactVfx; }
    const Engine::TemplateRef& ProjectileEnergyBarrierImpactVfx() const { return projectileEnergyBarrierImpactVfx; }
    const Engine::TemplateRef& ProjectileEnemyImpactVfx() const { return projectileEnemyImpactVfx; }
    const Engine::TemplateRef& ProjectileClearVfx() const { return projectileClearVfx; }
    const Engine::TemplateRef& HazardClearVfx() const { return hazardClearVfx; }
    const Engine::TemplateRef& MortarClearVfx() const { return mortarClearVfx; }

    // For defaults set in code (tests build the game controller's set by hand).
    void SetProjectileEffects(Engine::TemplateRef wallImpact, Engine::TemplateRef energyBarrierImpact,
                              Engine::TemplateRef enemyImpact, Engine::TemplateRef clear) {
        projectileWallImpactVfx = std::move(wallImpact);
        projectileEnergyBarrierImpactVfx = std::move(energyBarrierImpact);
        projectileEnemyImpactVfx = std::move(enemyImpact);
        projectileClearVfx = std::move(clear);
    }

    void SetHazardClearVfx(Engine::TemplateRef clear) { hazardClearVfx = std::move(clear); }

    static void Describe(Engine::Content::TypeBuilder<DefaultVfx>& type);

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    Engine::TemplateRef projectileWallImpactVfx;
    Engine::TemplateRef projectileEnergyBarrierImpactVfx;
    Engine::TemplateRef projectileEnemyImpactVfx;
    Engine::TemplateRef projectileClearVfx;
    Engine::TemplateRef hazardClearVfx;
    Engine::TemplateRef mortarClearVfx;
};

}  // namespace Quor
