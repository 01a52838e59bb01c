#pragma once
// BeamCombatCollider: an enemy beam. Whoever enters the beam's volume while
// its window is open takes one hit of EffectAmount from the beam's owner;
// where the beam ends on a wall or an energy barrier an impact effect and
// sound run, moved along by the beam attack as the beam's end moves.

#include "presentation/audio/sfx_config.h"
#include "weapons/colliders/combat_collider.h"
#include "weapons/projectiles/projectile_hit_data.h"

#include <glm/vec3.hpp>

#include <memory>

namespace Engine {
class GameObject;
class Template;
using TemplateRef = std::shared_ptr<const Template>;
}  // namespace Engine

namespace Quor::Combat {

class BeamCombatCollider : public CombatCollider {
public:
    void OnTriggerEnter(Engine::Collider& other) override;

    // Where the beam ends now; set by the beam attack. An empty record while
    // it reaches nothing. The collider is held safely across frames.
    ProjectileHitData HitInfo() const;
    void SetHitInfo(const ProjectileHitData& hit);

    // When the beam first reaches something: the wall or energy-barrier
    // effect and sound, by the touched collider's tag; nothing for others.
    void StartBeamImpactEffects();
    // Moves the running effects to the beam's end and turns them to its normal.
    void UpdateBeamImpactEffects();
    // Destroys the running effects and stops both impact sounds.
    void StopBeamImpactEffects();

    Engine::GameObject* PlayingWallFx() const { return playingWallFx.Get(); }
    Engine::GameObject* PlayingEnergyBarrierFx() const { return playingEnergyBarrierFx.Get(); }

    static void Describe(Engine::Content::TypeBuilder<BeamCombatCollider>& type);

protected:
    void Awake() override;

private:
    void StartImpact(Engine::Ref<Engine::GameObject>& playing, const Engine::TemplateRef& own,
                     const Engine::TemplateRef& fallback, const Audio::SfxConfig* sound);
    void PlaceImpact(Engine::GameObject& effect) const;
    void StopImpact(Engine::Ref<Engine::GameObject>& playing, const Audio::SfxConfig* sound);
    const Audio::SfxConfig* WallHitSfx() const;
    const Audio::SfxConfig* EnergyBarrierHitSfx() const;
    void Play(const Audio::SfxConfig* sound);

    Audio::SfxConfig sfxOnSpawn, sfxWhileActive, sfxOnCollision;
    Engine::TemplateRef entityHitEffects;
    Engine::TemplateRef allHitsEffect;
    Engine::Ref<Engine::Collider> hitCollider;
    glm::vec3 hitPoint{0.0f};
    glm::vec3 hitNormal{0.0f};
    float hitMoveDistance = 0.0f;
    bool hitGround = false;
    Engine::TemplateRef wallHitFx;
    Audio::SfxConfig wallHitSfx;
    Engine::TemplateRef energyBarrierHitFx;
    Audio::SfxConfig energyBarrierHitSfx;
    Engine::Ref<Engine::GameObject> playingWallFx;
    Engine::Ref<Engine::GameObject> playingEnergyBarrierFx;
};

}  // namespace Quor::Combat
