// The responders that only do side work: damage over time, headshots,
// explosions, plasma charge and the inferno. Each answers the default.

#include "combat/combatant.h"
#include "combat/health.h"
#include "combat/i_combat_enemy.h"
#include "core/gameplay_events.h"
#include "core/object_tags.h"
#include "core/pool_manager.h"
#include "engine/content/template.h"
#include "engine/object/game_object.h"
#include "engine/object/transform.h"
#include "engine/physics/collider.h"
#include "engine/random/random.h"
#include "gameplay/gameplay_controller.h"
#include "presentation/localization/localizer.h"
#include "weapons/projectiles/hit_responder_tuning.h"
#include "weapons/projectiles/hit_responders.h"
#include "weapons/projectiles/i_shot_target.h"
#include "weapons/projectiles/projectile.h"
#include "weapons/projectiles/projectile_hit_data.h"

#include <glm/geometric.hpp>

namespace Quor::Combat {

namespace {

// Gives null for a hit without a collider, such as a ground hit, and for an object that has no T,
// so each caller has to test the result.
template <class T>
T* OnTouched(const ProjectileHitData& hit) {
    return hit.collider ? hit.collider->GetGameObject().GetComponent<T>() : nullptr;
}

// The touched fighter is served first and on its own, so a hit with no victims still applies the
// effect to it. Null entries among the victims are passed over.
void ApplyToAll(const ProjectileHitData& hit, std::span<Combatant* const> victims, int perSecond, float duration,
                DamageType type, int sourceId) {
    if (Combatant* touched = OnTouched<Combatant>(hit)) touched->ApplyTickingEffect(perSecond, duration, type, sourceId);
    for (Combatant* victim : victims)
        if (victim) victim->ApplyTickingEffect(perSecond, duration, type, sourceId);
}

// Goes by the tag on the spawner's object. A shot without a spawner counts as not the hero's, so a
// headshot from it is booked to the enemy side and the inferno does not spread.
bool FiredByHero(const Projectile& projectile) {
    const Combatant* spawner = projectile.Spawner();
    return spawner && spawner->GetGameObject().CompareTag(Tags::Player);
}

}  // namespace

// Rate and duration come from the shot, so the same responder gives different burns for different
// projectiles.
HitResponseData FireDamageEffectHitResponder::RespondToHit(const ProjectileHitData& hit, Projectile& projectile,
                                                           std::span<Combatant* const> victims) {
    ApplyToAll(hit, victims, projectile.BurnDamagePerSecond(), projectile.BurnDuration(), DamageType::FireDamage,
               projectile.SourceId());
    return HitResponseData::Default();
}

// Takes the same path as the fire responder with the shot's magic values; a change to ApplyToAll
// therefore reaches both.
HitResponseData MagicDamageEffectHitResponder::RespondToHit(const ProjectileHitData& hit, Projectile& projectile,
                                                            std::span<Combatant* const> victims) {
    ApplyToAll(hit, victims, projectile.MagicDamagePerSecond(), projectile.MagicDotDuration(),
               DamageType::MagicDamage, projectile.SourceId());
    return HitResponseData::Default();
}

HitResponseData HeadshotHitResponder::RespondToHit(const ProjectileHitData& hit, Projectile& projectile,
                                                   std::span<Combatant* const>) {
    Combatant* fighter = OnTouched<Combatant>(hit);
    if (!fighter || !fighter->IsVulnerableToHeadshot()) return HitResponseData::Default();
    // Spent before the roll, so a failed roll uses up the chance too. A fighter faces no further
    // roll until something makes it vulnerable again.
    fighter->RemoveHeadshotVulnerability();
    const float roll = Engine::Random::Range(0.0f, 1.0f);
    // The chance is a fraction from 0 to 1 and not a number out of 100: at 0.15 a roll of 0.10
    // goes on to the kill and a roll of 0.40 does not.
    if (roll > HitResponderTuning::Current().headshotPercentChance) return HitResponseData::Default();
    // Only an enemy can be killed by a headshot; on another fighter the chance is spent.
    auto* enemy = OnTouched<IShotTargetEnemy>(hit);
    if (!enemy) return HitResponseData::Default();
    // Health is needed only for the floating of the localized text; a fighter without it is still
    // killed below.
    if (Health* health = fighter->GetHealth())
        health->SpecialHealthChangeEvent(Localization::Localizer::GetLocalizedString("ability_name_headShot"));
    const Combatant* spawner = projectile.Spawner();
    // The kill bypasses the shot's damage value. Without a spawner the id passed on is 0.
    enemy->InstantKill(DamageModifier::HideEffect | DamageModifier::HeadShot, projectile.DamageType(),
                       FiredByHero(projectile) ? DamageSource::Player : DamageSource::Enemy,
                       spawner ? spawner->EntityId() : 0);
    return HitResponseData::Default();
}

// Deals no damage itself; it only leases the effect, and only when the touched object carries the
// enemy tag. With no effect set in the tuning it does nothing.
HitResponseData ExplosiveDamageHitResponder::RespondToHit(const ProjectileHitData& hit, Projectile&,
                                                          std::span<Combatant* const>) {
    const Engine::TemplateRef& effect = HitResponderTuning::Current().explosiveDamageVfxPrefab;
    if (effect && hit.collider && hit.collider->GetGameObject().CompareTag(Tags::Enemy)) {
        Engine::Transform& parent = hit.collider->GetTransform();
        Engine::GameObject& leased = Utils::PoolManager::Instance().LeasePooledObj(effect, parent);
        // The lease was given the enemy's transform rather than a point, so the position is set
        // outright to put the effect on the enemy's origin.
        leased.GetTransform().SetPosition(parent.Position());
    }
    return HitResponseData::Default();
}

HitResponseData PlasmaChargeEffectHitResponder::RespondToHit(const ProjectileHitData& hit, Projectile&,
                                                             std::span<Combatant* const>) {
    // Raises the event for the touched fighter and keeps no count here; a hit without a fighter
    // raises nothing.
    if (Combatant* fighter = OnTouched<Combatant>(hit)) GameplayEvents::PlasmaChargeHitIncreased(fighter);
    return HitResponseData::Default();
}

// Spreads the shot's burn from the enemy that was hit to the others around it. The one that was
// hit is left out, so any burn on it has to come from another responder.
HitResponseData FlameSkorlInfernoHitResponder::RespondToHit(const ProjectileHitData& hit, Projectile& projectile,
                                                            std::span<Combatant* const>) {
    const ICombatEnemy* enemyHit = OnTouched<ICombatEnemy>(hit);
    GameplayController* controller = GameplayController::Instance();
    if (!enemyHit || !controller || !FiredByHero(projectile)) return HitResponseData::Default();
    const float reach = HitResponderTuning::Current().flameSkorlInfernoDistance;
    const glm::vec3 centre = enemyHit->CombatPosition();
    // The count is read afresh on each pass, so the index stays within the list even if it gets
    // shorter during the loop.
    for (std::size_t i = 0; i < controller->CombatEnemyCount(); ++i) {
        ICombatEnemy* enemy = controller->CombatEnemyAt(i);
        if (!enemy || enemy == enemyHit) continue;
        const glm::vec3 offset = enemy->CombatPosition() - centre;
        // Comparing squares avoids a root, and the border itself is out of reach. With a reach of
        // 3, an offset of (2, 0, 2) gives 8 against 9 and burns, while (3, 0, 0) gives 9 and does
        // not.
        if (glm::dot(offset, offset) >= reach * reach) continue;
        if (Combatant* fighter = enemy->GetCombatant())
            fighter->ApplyTickingEffect(projectile.BurnDamagePerSecond(), projectile.BurnDuration(),
                                        DamageType::FireDamage, projectile.SourceId());
    }
    return HitResponseData::Default();
}

}  // namespace Quor::Combat
