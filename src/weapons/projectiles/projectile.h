#pragma once
// Projectile: one shot in flight, leased from the object pool and handed back
// when it ends. Each physics step its mover moves it and the mover's hit
// detectors report what the step touches; a hit on a collider runs
// ProcessHit (critical roll, damage once per object, splash, knockback, the
// responder chain, effects and shake), a ground hit splashes and ends the
// shot. While it flies it is registered in the gameplay controller's set of
// live projectiles, so the room flow can clear it at once.
//
// A lease ends exactly once, whichever way it ends (Stop, lifetime, Clear,
// the end of a trail fade): one hand-back and one removal from the live set.

#include "combat/damage_type.h"
#include "core/i_poolable_object.h"
#include "engine/content/content_fwd.h"
#include "engine/object/component.h"
#include "engine/object/ref.h"
#include "engine/routine/routine.h"
#include "gameplay/i_live_projectile.h"
#include "presentation/audio/sfx_config.h"
#include "weapons/projectiles/damage_source.h"
#include "weapons/projectiles/projectile_hit_data.h"
#include "weapons/projectiles/projectile_shot_values.h"

#include <glm/vec3.hpp>

#include <array>
#include <cstdint>
#include <memory>
#include <span>
#include <vector>

namespace Engine {
class Collider;
class GameObject;
class Template;
class TrailRenderer;
class Transform;
using TemplateRef = std::shared_ptr<const Template>;
}  // namespace Engine

namespace Quor::Weapons {
class ICombatAttributeSystem;
}

namespace Quor::Combat {

class Combatant;
class ICombatEnemy;
class IProjectileHitResponder;
class ProjectileMover;

class Projectile : public Engine::Component, public Utils::IPoolableObject, public ILiveProjectile {
public:
    Projectile();
    ~Projectile() override;

    // --- Firing: set the aim, then one Initialize, then the responders ------

    glm::vec3 TargetInitPosition() const { return targetInitPosition; }
    void SetTargetInitPosition(glm::vec3 point) { targetInitPosition = point; }
    Engine::Transform* Target() const;
    void SetTarget(Engine::Transform* target);

    // Values from the spawner combined with its current weapon; `currentWeapon`
    // holds what that weapon gives besides attributes.
    void Initialize(Engine::Ref<Combatant> spawner, const WeaponShotValues& currentWeapon, int ignoreLayerMask,
                    bool shouldDestroyOnEnemyHit);
    // Values from the spawner combined with the given weapon.
    void Initialize(Engine::Ref<Combatant> spawner, Weapons::ICombatAttributeSystem& weapon,
                    const WeaponShotValues& weaponValues, int ignoreLayerMask, bool shouldDestroyOnEnemyHit);
    // A shot fired by any component's object: the fighter is that object's
    // Combatant when it has one; no weapon values (the shot does not move
    // unless told its speed).
    void Initialize(Engine::Component* firingObject, int ignoreLayerMask, bool shouldDestroyOnEnemyHit);
    // Values from a launcher.
    void Initialize(Engine::Ref<Combatant> spawner, const LauncherShotValues& launcher, int ignoreLayerMask,
                    bool shouldDestroyOnEnemyHit);

    void AddHitResponder(std::unique_ptr<IProjectileHitResponder> responder);
    void AddHitResponders(std::vector<std::unique_ptr<IProjectileHitResponder>> responders);
    std::size_t HitResponderCount() const { return hitResponders.size(); }

    // --- Flight and hits ---------------------------------------------------------

    // Called by detectors and movers.
    void OnProjectileHit(const ProjectileHitData& hit);
    bool HasHitCombatant(std::uint64_t objectKey) const;
    void ClearHitCombatants() { combatantsHit.clear(); }

    // Ends the shot at the end of this frame (the mover stops at once).
    void Stop();
    // Ends the shot at once with its clear effect and sound.
    void Clear() override;
    // Empties the trail and the look's trails, so a reused shot never draws
    // a streak from where it was last.
    void ResetTrail();

    void InitPoolableObject() override;
    // Ends the lease: with a trail after its fade, else at once.
    void ReturnPoolableObject() override;

    // --- Properties ------------------------------------------------------------

    Combatant* Spawner() const;
    int IgnoreMask() const { return ignoreMask; }
    void SetIgnoreMask(int mask) { ignoreMask = mask; }
    float Range() const { return range; }
    float Speed() const { return speed; }
    int Damage() const { return damage; }
    int SplashDamage() const { return splashDamage; }
    float SplashRadius() const { return splashRadius; }
    float SplashKnockback() const { return splashKnockback; }
    bool ApplySplashThroughWalls() const { return applySplashThroughWalls; }
    int BurnDamagePerSecond() const { return burnDamagePerSecond; }
    float BurnDuration() const { return burnDuration; }
    int MagicDamagePerSecond() const { return magicDamagePerSecond; }
    float MagicDotDuration() const { return magicDotDuration; }
    Quor::Combat::DamageType DamageType() const { return damageType; }
    float KnockbackForceMagnitude() const { return baseKnockbackForceMagnitude; }
    float NormalizedLifetime() const { return lifetime > 0.0f ? lifeTimer / lifetime : 1.0f; }
    int SourceId() const { return sourceId; }
    bool IsLauncherProjectile() const { return isLauncherProjectile; }
    bool IsFriendlyFire() const { return isFriendlyFire; }
    bool ShouldDespawn() const { return shouldDespawn; }
    // Inside a lease that has not yet ended (flying or stopping).
    bool IsInFlight() const { return lease == LeaseState::Flying; }
    // The trail is fading out before the shot goes back.
    bool IsTrailDespawning() const { return lease == LeaseState::TrailFading; }
    ProjectileMover* Mover() const;

    // None without a firing object, Player for the hero's shots, else Enemy.
    Combat::DamageSource DamageSource() const;
    bool FiredByPlayer() const override { return DamageSource() == Combat::DamageSource::Player; }

    // For shots built in code.
    void SetLifetime(float seconds) { lifetime = seconds; }
    void SetSpeed(float value) { speed = value; }
    void SetRange(float value) { range = value; }
    void SetDamage(int value) { damage = value; }
    void SetSplash(int damageValue, float radius, float knockback, bool throughWalls);
    void SetFriendlyFire(bool value) { isFriendlyFire = value; }

    static void Describe(Engine::Content::TypeBuilder<Projectile>& type);

protected:
    void Awake() override;
    void FixedUpdate() override;
    void OnDestroy() override;

private:
    enum class LeaseState { Idle, Flying, TrailFading };

    void BeginInitialize(Engine::Ref<Combatant> spawner, int ignoreLayerMask, bool shouldDestroyOnEnemyHit);
    void EndInitialize();
    Engine::Routine ReturnAtEndOfFrame();
    void EndLease();

    void ProcessHit(const ProjectileHitData& hit);
    void ProcessGroundHit(const ProjectileHitData& hit);
    // Fills splashVictims; returns them.
    std::span<Combatant* const> SplashDamageCheck(const ProjectileHitData& hit, int criticalPart);
    void ApplySplashDamageToEnemy(ICombatEnemy& enemy, glm::vec3 direction, int criticalPart);
    void ApplySplashDamageToPlayer(Combatant& hero);
    bool WallBetween(glm::vec3 from, glm::vec3 direction, float distance) const;
    int AttackerId() const;

    void PlayEnemyHitEffects(const ProjectileHitData& hit);
    void PlayWallHitEffects(const ProjectileHitData& hit);
    void PlayEnergyBarrierHitEffects(const ProjectileHitData& hit);
    void PlayHitEffects(const ProjectileHitData& hit, const Engine::TemplateRef& vfx, bool disableVfx,
                        const Audio::SfxConfig* sfx, bool disableSfx, bool asChild);
    const Engine::TemplateRef& GetEnemyHitVfx() const;
    const Audio::SfxConfig* GetEnemyHitSfx() const;
    const Engine::TemplateRef& GetWallHitVfx() const;
    const Audio::SfxConfig* GetWallHitSfx() const;
    const Engine::TemplateRef& GetEnergyBarrierHitVfx() const;
    const Audio::SfxConfig* GetEnergyBarrierHitSfx() const;
    void PlaySfx(const Audio::SfxConfig& sfx, Engine::GameObject& source) const;

    glm::vec3 targetInitPosition{0.0f};
    Engine::Ref<Engine::GameObject> target;
    int ignoreMask = 0;
    float range = 0.0f;
    float speed = 0.0f;
    int damage = 0;
    int burnDamagePerSecond = 0;
    float burnDuration = 0.0f;
    int magicDamagePerSecond = 0;
    float magicDotDuration = 0.0f;
    int splashDamage = 0;
    float splashRadius = 0.0f;
    float splashKnockback = 0.0f;
    bool applySplashThroughWalls = false;
    Quor::Combat::DamageType damageType = DamageType::PhysicalDamage | DamageType::ProjectileDamage;
    Engine::Ref<ProjectileMover> projectileMover;
    Engine::TemplateRef groundHitCombatEffect;
    Engine::Ref<Engine::TrailRenderer> trailRenderer;
    // Trails on the look's objects: drawn only, never waited on when the shot
    // goes back to its pool (the object's own trail is).
    std::vector<Engine::Ref<Engine::TrailRenderer>> lookTrails;
    Engine::Ref<Engine::GameObject> blobShadow;
    Audio::SfxConfig sfxOnSpawn, sfxWhileTraveling, sfxOnCollision;
    bool disableEnemyHitSfx = false;
    Audio::SfxConfig enemyHitSfx;
    bool disableWallHitSfx = false;
    Audio::SfxConfig wallHitSfx;
    bool disableEnergyBarrierHitSfx = false;
    Audio::SfxConfig energyBarrierHitSfx;
    Engine::TemplateRef allHitsEffect;
    bool disableEnemyHitVfx = false;
    Engine::TemplateRef enemyHitFx;
    Engine::TemplateRef groundHitFx;
    bool disableWallHitVfx = false;
    Engine::TemplateRef wallHitFx;
    bool disableEnergyBarrierHitVfx = false;
    Engine::TemplateRef energyBarrierHitFx;
    float baseKnockbackForceMagnitude = 0.25f;
    float lifetime = 5.0f;
    float lifeTimer = 0.0f;
    float shakeOnHitDuration = 0.0f;
    float shakeOnHitIntensity = 0.0f;
    std::vector<std::unique_ptr<IProjectileHitResponder>> hitResponders;
    Engine::Ref<Combatant> spawner;
    Engine::Ref<Engine::GameObject> firingObject;  // the spawner's object; its tag gives the side
    bool shouldDespawn = false;
    std::vector<std::uint64_t> combatantsHit;
    bool hasBlobShadow = false;
    bool hasCombatCollider = false;
    std::array<Engine::Collider*, 10> destructibleLevelPieces{};
    float trailTimer = 0.0f;
    bool isFriendlyFire = false;
    bool isLauncherProjectile = false;
    bool shouldDestroyOnEnemyHit = true;
    int sourceId = 0;
    Engine::TemplateRef onClearVfx;
    Audio::SfxConfig onClearSfx;

    LeaseState lease = LeaseState::Idle;
    Engine::RoutineHandle stopRoutine;
    std::vector<Combatant*> splashVictims;  // scratch of one hit
};

}  // namespace Quor::Combat
