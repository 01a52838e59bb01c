/*
 * Makes the projectile types known to the content system. Describe binds names to the projectile's
 * members, and RegisterProjectilesContent enters the projectile, its movers and its hit detectors
 * in the registry under their type names. Effects content is registered along the way, so a caller
 * gets both from one call.
 */
#include "weapons/projectiles/projectiles_content.h"

#include "engine/content/registry.h"
#include "engine/content/type_builder.h"
#include "presentation/effects/default_sfx.h"
#include "presentation/effects/effects_content.h"
#include "weapons/projectiles/box_projectile_hit_detector.h"
#include "weapons/projectiles/curved_projectile_mover.h"
#include "weapons/projectiles/ground_projectile_hit_detector.h"
#include "weapons/projectiles/homing_projectile_mover.h"
#include "weapons/projectiles/linear_projectile_mover.h"
#include "weapons/projectiles/parabolic_projectile_mover.h"
#include "weapons/projectiles/projectile.h"
#include "weapons/projectiles/ray_projectile_hit_detector.h"
#include "weapons/projectiles/sphere_projectile_hit_detector.h"

namespace Quor::Combat {

// Each entry pairs a string with a member pointer. The strings are literals, so renaming a member
// does not rename its entry, and editing a string changes the name the content side sees even
// though the member stays the same.
void Projectile::Describe(Engine::Content::TypeBuilder<Projectile>& type) {
    // The enemy, wall and energy barrier hits each have a disable switch beside their own sound
    // and effect. The ground effect and allHitsEffect have no such switch here. A member left out
    // of this chain is not described and keeps the value its code gives it.
    type.Field("damageType", &Projectile::damageType)
        .Field("groundHitCombatEffect", &Projectile::groundHitCombatEffect)
        .Field("blobShadow", &Projectile::blobShadow)
        .Field("sfxOnSpawn", &Projectile::sfxOnSpawn)
        .Field("sfxWhileTraveling", &Projectile::sfxWhileTraveling)
        .Field("sfxOnCollision", &Projectile::sfxOnCollision)
        .Field("disableEnemyHitSfx", &Projectile::disableEnemyHitSfx)
        .Field("enemyHitSfx", &Projectile::enemyHitSfx)
        .Field("disableWallHitSfx", &Projectile::disableWallHitSfx)
        .Field("wallHitSfx", &Projectile::wallHitSfx)
        .Field("disableEnergyBarrierHitSfx", &Projectile::disableEnergyBarrierHitSfx)
        .Field("energyBarrierHitSfx", &Projectile::energyBarrierHitSfx)
        .Field("allHitsEffect", &Projectile::allHitsEffect)
        .Field("disableEnemyHitVfx", &Projectile::disableEnemyHitVfx)
        .Field("enemyHitFx", &Projectile::enemyHitFx)
        .Field("groundHitFx", &Projectile::groundHitFx)
        .Field("disableWallHitVfx", &Projectile::disableWallHitVfx)
        .Field("wallHitFx", &Projectile::wallHitFx)
        .Field("disableEnergyBarrierHitVfx", &Projectile::disableEnergyBarrierHitVfx)
        .Field("energyBarrierHitFx", &Projectile::energyBarrierHitFx)
        .Field("baseKnockbackForceMagnitude", &Projectile::baseKnockbackForceMagnitude)
        .Field("lifetime", &Projectile::lifetime)
        .Field("shakeOnHitDuration", &Projectile::shakeOnHitDuration)
        .Field("shakeOnHitIntensity", &Projectile::shakeOnHitIntensity)
        .Field("isFriendlyFire", &Projectile::isFriendlyFire)
        .Field("onClearVfx", &Projectile::onClearVfx)
        .Field("onClearSfx", &Projectile::onClearSfx);
}

void RegisterProjectilesContent(Engine::Content::Registry& registry) {
    // Effects go in first, so they are already registered when Projectile, which has effect
    // fields, follows.
    RegisterEffectsContent(registry);
    registry.RegisterComponent<Projectile>("Projectile");
    // ProjectileMover itself is absent because its MoveUpdate is pure virtual; only types that can
    // be created are entered. A new mover needs its own line here.
    registry.RegisterComponent<LinearProjectileMover>("LinearProjectileMover");
    registry.RegisterComponent<LimitedRangeLinearProjectileMover>("LimitedRangeLinearProjectileMover");
    registry.RegisterComponent<HomingProjectileMover>("HomingProjectileMover");
    registry.RegisterComponent<ParabolicProjectileMover>("ParabolicProjectileMover");
    registry.RegisterComponent<CurvedProjectileMover>("CurvedProjectileMover");
    // ProjectileMover collects detectors by their base type, so an object may carry several of
    // these and each one is asked on every CheckHits.
    registry.RegisterComponent<RayProjectileHitDetector>("RayProjectileHitDetector");
    registry.RegisterComponent<SphereProjectileHitDetector>("SphereProjectileHitDetector");
    registry.RegisterComponent<BoxProjectileHitDetector>("BoxProjectileHitDetector");
    registry.RegisterComponent<GroundProjectileHitDetector>("GroundProjectileHitDetector");
}

}  // namespace Quor::Combat
