// What a shot does when its cast touches something: the ground landing, the
// processed collider hit, the splash around it and the hit effects.

#include "combat/combat_damage.h"
#include "combat/combatant.h"
#include "combat/crit_calculator.h"
#include "combat/health.h"
#include "combat/i_combat_enemy.h"
#include "combat/i_damageable.h"
#include "core/gameplay_events.h"
#include "core/layer.h"
#include "core/layer_util.h"
#include "core/object_tags.h"
#include "core/pool_manager.h"
#include "core/quor_math.h"
#include "engine/content/instantiate.h"
#include "engine/content/template.h"
#include "engine/object/game_object.h"
#include "engine/object/transform.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics.h"
#include "gameplay/gameplay_controller.h"
#include "presentation/effects/default_sfx.h"
#include "presentation/effects/default_vfx.h"
#include "weapons/projectiles/i_projectile_hit_responder.h"
#include "weapons/projectiles/i_shot_target.h"
#include "weapons/projectiles/instance_id.h"
#include "weapons/projectiles/projectile.h"

#include <glm/geometric.hpp>

#include <cmath>

namespace Quor::Combat {

using Utils::QuorMath;

namespace {

// Null when there is no controller, no hero object or no Combatant on it, so callers test the
// result before use.
Combatant* HeroCombatant() {
    GameplayController* controller = GameplayController::Instance();
    Engine::GameObject* hero = controller ? controller->PlayerObject() : nullptr;
    return hero ? hero->GetComponent<Combatant>() : nullptr;
}

int WallMask() { return LayerUtil::GetMask({Layer::Wall, Layer::OuterWall}); }

// Normalised, or zero for a zero vector.
glm::vec3 SafeNormalize(glm::vec3 v) {
    // A victim exactly at the splash centre gives a zero vector, and dividing by its length would
    // put NaN into the knockback direction.
    const float length = glm::length(v);
    return length > 1e-6f ? v / length : glm::vec3(0.0f);
}

// A zero direction leaves the rotation alone. Near the vertical the up vector switches to Z,
// because an up parallel to the view direction leaves the roll undefined; the ground effect,
// facing straight up, takes that branch.
void FaceAlong(Engine::Transform& transform, glm::vec3 direction) {
    if (glm::length(direction) < 1e-6f) return;
    const glm::vec3 forward = glm::normalize(direction);
    const glm::vec3 up = std::abs(forward.y) > 0.999f ? glm::vec3(0, 0, 1) : glm::vec3(0, 1, 0);
    transform.LookAt(transform.Position() + forward, up);
}

}  // namespace

int Projectile::AttackerId() const {
    const Combatant* fighter = spawner.Get();
    return fighter ? fighter->EntityId() : 0;
}

void Projectile::OnProjectileHit(const ProjectileHitData& hit) {
    // Once a hit has ended the shot, later reports are dropped, so a shot that is waiting to stop
    // deals no more damage.
    if (shouldDespawn) return;
    // The landing is tested first because it carries no collider. The other branch needs a live
    // spawner, which ProcessHit dereferences unchecked, and it leaves out the shooter's own
    // object.
    if (hit.hasHitGround) {
        ProcessGroundHit(hit);
    } else if (hit.collider && spawner && &hit.collider->GetGameObject() != &spawner->GetGameObject()) {
        ProcessHit(hit);
    }
    if (sfxOnCollision.IsSet()) PlaySfx(sfxOnCollision, GetGameObject());
    // The hit handlers only set the flag; the shot is stopped here, after their effects and the
    // collision sound.
    if (shouldDespawn) Stop();
}

void Projectile::ProcessGroundHit(const ProjectileHitData& hit) {
    const glm::vec3 position = GetTransform().Position();
    // The landing effects go to the shot's own x and z at height 0, while the splash below is
    // centred on the hit point.
    const glm::vec3 ground{position.x, 0.0f, position.z};
    if (groundHitFx) {
        Engine::GameObject& effect = Utils::PoolManager::Instance().LeasePooledObj(groundHitFx, ground);
        FaceAlong(effect.GetTransform(), glm::vec3(0, 1, 0));
    }
    Combatant* fighter = spawner.Get();
    if (hasCombatCollider && groundHitCombatEffect) {
        Engine::GameObject& area = Engine::Instantiate(*groundHitCombatEffect);
        area.GetTransform().SetPosition(ground);
        if (fighter) area.SetLayer(fighter->CombatEffectLayer());
    }
    // Without its fighter the landing only shows; with no hero there is no crit roll.
    if (fighter) {
        // The hero decides whether the landing is critical, and the shot's fighter supplies the
        // amount. The friendly-fire scalar goes in here because ApplySplashDamageToEnemy scales
        // only the base damage and passes the critical part on as given. With splash damage 15 and
        // scalar 0.5, the amount is worked out from 7.
        int criticalPart = 0;
        if (Combatant* hero = HeroCombatant(); hero && CritCalculator::ShouldApplyCrit(*hero)) {
            float scalar = 1.0f;
            if (isFriendlyFire)
                if (GameplayController* controller = GameplayController::Instance())
                    scalar = controller->EnemyExplosiveFriendlyFireDamageScalar();
            criticalPart = CritCalculator::CalculateGuaranteedCritDamage(
                static_cast<int>(std::trunc(scalar * static_cast<float>(splashDamage))), *fighter);
        }
        SplashDamageCheck(hit, criticalPart);
    }
    // A landing ends the shot whatever shouldDestroyOnEnemyHit and the responders would say;
    // neither is consulted on this path.
    shouldDespawn = true;
}

void Projectile::ProcessHit(const ProjectileHitData& hit) {
    Combatant& fighter = *spawner;
    Engine::GameObject& touched = hit.collider->GetGameObject();
    // Rolled once per hit, so the direct blow and the splash share the same critical part.
    const int criticalPart = CritCalculator::CalculateCritDamage(damage, fighter);

    // Negative damage skips both the blow and the once-per-object record, while zero still
    // delivers a blow and records the object.
    if (damage >= 0)
        if (auto* damageable = touched.GetComponent<IDamageable>()) {
            const std::uint64_t id = ObjectKey(touched);
            // A piercing shot can touch the same object again in a later step. Returning here
            // leaves shouldDespawn false, so the shot flies on without another splash, responder
            // call or effect.
            if (HasHitCombatant(id)) return;
            combatantsHit.push_back(id);
            // A Combatant takes the critical part with the blow; any other damageable gets the
            // plain damage.
            if (auto* victim = touched.GetComponent<Combatant>()) {
                CombatDamage blow(damage, damageType, DamageSource(),
                                  criticalPart > 0 ? DamageModifier::CriticalDamage : DamageModifier::None,
                                  criticalPart, AttackerId());
                victim->TakeDamage(blow);
            } else {
                CombatDamage blow(damage, damageType, DamageSource(), DamageModifier::None, 0, AttackerId());
                damageable->TakeDamage(blow);
            }
        }

    // The damage above may have destroyed the fighter or this shot's object.
    if (!spawner || IsDestroyQueued()) return;
    // The result is a view of splashVictims, good only until the next SplashDamageCheck clears
    // that list.
    std::span<Combatant* const> victims = SplashDamageCheck(hit, criticalPart);

    if (auto* body = touched.GetComponent<IKnockbackTarget>())
        body->AddKnockbackForce(GetTransform().Forward() * baseKnockbackForceMagnitude);

    // This is the answer when no responder objects. A single responder that wants the shot to live
    // overrides it and all the others, and only such answers scale the damage.
    shouldDespawn = shouldDestroyOnEnemyHit;
    float carried = static_cast<float>(damage);
    float carriedSplash = static_cast<float>(splashDamage);
    // Indexing with a fresh size each pass keeps the loop valid if a responder adds another one to
    // the list.
    for (std::size_t i = 0; i < hitResponders.size(); ++i) {
        HitResponseData answer = hitResponders[i]->RespondToHit(hit, *this, victims);
        if (answer.shouldBeDestroyed) continue;
        shouldDespawn = false;
        carried *= answer.damageModifier;
        carriedSplash *= answer.damageModifier;
    }
    // The blow for this hit is already dealt, so the new values count from the next object on.
    // Rounding waits until all modifiers are in: damage 20 with modifiers 0.5 and 0.8 carries on
    // as 8.
    damage = QuorMath::RoundToInt(carried);
    splashDamage = QuorMath::RoundToInt(carriedSplash);

    if (allHitsEffect) Utils::PoolManager::Instance().LeasePooledObj(allHitsEffect, hit.hitPoint);
    // The tag picks one set of effects; an object with none of these tags shows only
    // allHitsEffect.
    if (touched.CompareTag(Tags::Enemy)) PlayEnemyHitEffects(hit);
    else if (touched.CompareTag(Tags::Wall)) PlayWallHitEffects(hit);
    else if (touched.CompareTag("EnergyBarrier")) PlayEnergyBarrierHitEffects(hit);
    GameplayEvents::ShakeWorld(shakeOnHitDuration, shakeOnHitIntensity);
}

// Callers pass a unit direction and the distance to the victim, so a wall behind the victim does
// not shield it.
bool Projectile::WallBetween(glm::vec3 from, glm::vec3 direction, float distance) const {
    Engine::RaycastHit blocked;
    return Engine::Physics::Raycast(from, direction, blocked, distance,
                                    {.layerMask = WallMask(), .triggers = Engine::QueryTriggerInteraction::Ignore});
}

std::span<Combatant* const> Projectile::SplashDamageCheck(const ProjectileHitData& hit, int criticalPart) {
    // Cleared before the first return, so a shot without splash hands out an empty list and not
    // the victims of its last hit.
    splashVictims.clear();
    if (splashRadius <= 0.0f) return splashVictims;
    Combatant* fighter = spawner.Get();
    GameplayController* controller = GameplayController::Instance();
    const CombatLayerType side = fighter ? fighter->CombatLayer() : CombatLayerType::Undefined;

    // The side chooses who is hurt: enemies and destructible walls here, the hero further down. A
    // friendly-fire shot goes through both parts.
    if ((side == CombatLayerType::Player || isFriendlyFire) && controller) {
        // Enemies are measured on the ground plane, so height does not matter. From a hit at (0,
        // 1, 0), an enemy at (3, 2, 4) is 5 away and is still caught by a radius of 5.
        const glm::vec3 centre{hit.hitPoint.x, 0.0f, hit.hitPoint.z};
        // The enemy struck directly has had its blow and is left out of the splash. A landing has
        // no collider, so it leaves nobody out.
        const ICombatEnemy* directlyHit =
            hit.collider ? hit.collider->GetGameObject().GetComponent<ICombatEnemy>() : nullptr;
        // Walking from the end means that an enemy removed from the list by its damage does not
        // make the loop skip another.
        for (std::size_t i = controller->CombatEnemyCount(); i-- > 0;) {
            ICombatEnemy* enemy = controller->CombatEnemyAt(i);
            if (!enemy || enemy == directlyHit || enemy->IsStaggered()) continue;
            const glm::vec3 at = enemy->CombatPosition();
            const glm::vec3 flat{at.x - centre.x, 0.0f, at.z - centre.z};
            const float dist = glm::length(flat);
            if (dist > splashRadius) continue;
            const glm::vec3 dir = SafeNormalize(flat);
            // At distance 0 there is no direction to cast along, so the wall test is left out.
            if (!applySplashThroughWalls && dist > 0.0f && WallBetween(hit.hitPoint, dir, dist)) continue;
            ApplySplashDamageToEnemy(*enemy, dir, criticalPart);
            if (Combatant* victim = enemy->GetCombatant()) splashVictims.push_back(victim);
        }
        // The buffer holds ten colliders, which caps the pieces one splash can damage. Entries
        // beyond the returned count may be left over from an earlier hit, so the loop must stop at
        // that count.
        const int found = Engine::Physics::OverlapSphere(
            centre, splashRadius, destructibleLevelPieces,
            {.layerMask = LayerUtil::GetMask({Layer::Destructible}),
             .triggers = Engine::QueryTriggerInteraction::Ignore});
        for (int i = 0; i < found; ++i) {
            Engine::Collider* piece = destructibleLevelPieces[static_cast<std::size_t>(i)];
            if (!piece || !piece->GetGameObject().CompareTag(Tags::Wall)) continue;
            if (auto* health = piece->GetGameObject().GetComponent<Health>()) {
                CombatDamage blow(splashDamage, damageType, DamageSource(), DamageModifier::None, 0, AttackerId());
                health->TakeDamage(blow);
            }
        }
    }

    if (side == CombatLayerType::Enemy || isFriendlyFire) {
        Combatant* hero = HeroCombatant();
        if (!hero) return splashVictims;
        // Unlike the enemies, the hero is measured in full 3D: a hit 3 above and 4 to the side is
        // 5 away.
        const glm::vec3 v = hero->GetTransform().Position() - hit.hitPoint;
        const float dist = glm::length(v);
        if (dist > splashRadius) return splashVictims;
        if (!applySplashThroughWalls && dist > 0.0f && WallBetween(hit.hitPoint, v / dist, dist))
            return splashVictims;
        ApplySplashDamageToPlayer(*hero);
        // The hero is listed as a victim even when the call above deals no damage.
        splashVictims.push_back(hero);
    }
    return splashVictims;
}

void Projectile::ApplySplashDamageToEnemy(ICombatEnemy& enemy, glm::vec3 direction, int criticalPart) {
    float knockbackScalar = 1.0f;
    float damageScalar = 1.0f;
    if (isFriendlyFire)
        if (GameplayController* controller = GameplayController::Instance()) {
            knockbackScalar = controller->EnemyExplosiveFriendlyFireKnockbackScalar();
            damageScalar = controller->EnemyExplosiveFriendlyFireDamageScalar();
        }
    Combatant* victim = enemy.GetCombatant();
    // An enemy without a Combatant or Health takes no damage but can still be pushed by the
    // shockwave below.
    if (Health* health = victim ? victim->GetHealth() : nullptr) {
        CombatDamage blow(static_cast<int>(std::trunc(damageScalar * static_cast<float>(splashDamage))), damageType,
                          DamageSource(), criticalPart > 0 ? DamageModifier::CriticalDamage : DamageModifier::None,
                          criticalPart, AttackerId());
        health->TakeDamage(blow);
    }
    // A zero scalar or zero knockback sends no shockwave at all. With scalar 0.5 and
    // splashKnockback 4, the push has strength 2.
    if (knockbackScalar * splashKnockback > 0.0f)
        enemy.HitWithShockwave(direction * knockbackScalar * splashKnockback, true);
}

void Projectile::ApplySplashDamageToPlayer(Combatant& hero) {
    float damageScalar = 1.0f;
    if (isFriendlyFire) {
        // A launcher's friendly-fire shot spares the hero entirely; other friendly fire is scaled,
        // and an ordinary enemy shot deals its full splash damage.
        if (isLauncherProjectile) return;
        if (GameplayController* controller = GameplayController::Instance())
            damageScalar = controller->PlayerExplosiveFriendlyFireDamageScalar();
    }
    CombatDamage blow(static_cast<int>(std::trunc(damageScalar * static_cast<float>(splashDamage))), damageType,
                      DamageSource(), DamageModifier::None, 0, AttackerId());
    hero.TakeDamage(blow);
}

// --- Hit effects ------------------------------------------------------------------

void Projectile::PlayHitEffects(const ProjectileHitData& hit, const Engine::TemplateRef& vfx, bool disableVfx,
                                const Audio::SfxConfig* sfx, bool disableSfx, bool asChild) {
    // Needs a collider, so it serves collider hits only; the landing plays its own effect.
    Engine::GameObject& touched = hit.collider->GetGameObject();
    if (!disableVfx && vfx) {
        Utils::PoolManager& pool = Utils::PoolManager::Instance();
        Engine::GameObject& effect =
            asChild ? pool.LeasePooledObj(vfx, touched.GetTransform()) : pool.LeasePooledObj(vfx);
        // Set after the lease in both cases, so an effect leased on the touched object's transform
        // still appears at the point of impact.
        effect.GetTransform().SetPosition(hit.hitPoint);
        FaceAlong(effect.GetTransform(), hit.hitNormal);
    }
    if (!disableSfx && sfx) PlaySfx(*sfx, touched);
}

void Projectile::PlayEnemyHitEffects(const ProjectileHitData& hit) {
    // The false keeps the effect off the enemy's transform, so it stays where the shot struck.
    PlayHitEffects(hit, GetEnemyHitVfx(), disableEnemyHitVfx, GetEnemyHitSfx(), disableEnemyHitSfx, false);
}

void Projectile::PlayWallHitEffects(const ProjectileHitData& hit) {
    PlayHitEffects(hit, GetWallHitVfx(), disableWallHitVfx, GetWallHitSfx(), disableWallHitSfx, true);
}

void Projectile::PlayEnergyBarrierHitEffects(const ProjectileHitData& hit) {
    PlayHitEffects(hit, GetEnergyBarrierHitVfx(), disableEnergyBarrierHitVfx, GetEnergyBarrierHitSfx(),
                   disableEnergyBarrierHitSfx, true);
}

namespace {
// The effect getters return references, so the empty case needs an object that outlives the call.
const Engine::TemplateRef kNoTemplate;

// Turns an unset default into null, so PlayHitEffects needs only one test for having no sound.
const Audio::SfxConfig* SetOrNull(const Audio::SfxConfig& sfx) { return sfx.IsSet() ? &sfx : nullptr; }
}  // namespace

// The shot's own effect wins over the shared default; without either, the result is empty and
// nothing is shown.
const Engine::TemplateRef& Projectile::GetEnemyHitVfx() const {
    if (enemyHitFx) return enemyHitFx;
    const DefaultVfx* defaults = DefaultVfx::Instance();
    return defaults ? defaults->ProjectileEnemyImpactVfx() : kNoTemplate;
}

// The pointer leads into this shot or the shared defaults, and the caller does not own it.
const Audio::SfxConfig* Projectile::GetEnemyHitSfx() const {
    if (enemyHitSfx.IsSet()) return &enemyHitSfx;
    const Audio::DefaultSfx* defaults = Audio::DefaultSfx::Instance();
    return defaults ? SetOrNull(defaults->ProjectileEnemyImpactSfx()) : nullptr;
}

const Engine::TemplateRef& Projectile::GetWallHitVfx() const {
    if (wallHitFx) return wallHitFx;
    const DefaultVfx* defaults = DefaultVfx::Instance();
    return defaults ? defaults->ProjectileWallImpactVfx() : kNoTemplate;
}

const Audio::SfxConfig* Projectile::GetWallHitSfx() const {
    if (wallHitSfx.IsSet()) return &wallHitSfx;
    const Audio::DefaultSfx* defaults = Audio::DefaultSfx::Instance();
    return defaults ? SetOrNull(defaults->ProjectileWallImpactSfx()) : nullptr;
}

// Barriers have their own default, so a missing barrier effect does not fall back to the wall
// effect.
const Engine::TemplateRef& Projectile::GetEnergyBarrierHitVfx() const {
    if (energyBarrierHitFx) return energyBarrierHitFx;
    const DefaultVfx* defaults = DefaultVfx::Instance();
    return defaults ? defaults->ProjectileEnergyBarrierImpactVfx() : kNoTemplate;
}

const Audio::SfxConfig* Projectile::GetEnergyBarrierHitSfx() const {
    if (energyBarrierHitSfx.IsSet()) return &energyBarrierHitSfx;
    const Audio::DefaultSfx* defaults = Audio::DefaultSfx::Instance();
    return defaults ? SetOrNull(defaults->ProjectileEnergyBarrierImpactSfx()) : nullptr;
}

}  // namespace Quor::Combat
