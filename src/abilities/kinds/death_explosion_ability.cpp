/*
 * Turns plasma-charge hits into explosions. Apply puts a responder on the owner and listens for
 * charged hits; each notice goes to the tracker of the fighter hit, made on demand, and a tracker
 * that reports its threshold reached is passed to Explode. The splash takes its damage and crit
 * from the current hero, not from the ability's owner. Explode only marks a spent tracker; the
 * list itself changes in the hit handler alone.
 */
#include "abilities/kinds/death_explosion_ability.h"

#include "gameplay/ability_config.h"
#include "core/gameplay_events.h"
#include "core/pool_manager.h"
#include "core/quor_math.h"
#include "enemies/enemy_controller.h"
#include "engine/object/game_object.h"
#include "engine/object/transform.h"
#include "combat/ability_tuning.h"
#include "abilities/kinds/death_explosion_tracker.h"
#include "combat/combat_damage.h"
#include "combat/combat_utility.h"
#include "combat/combatant.h"
#include "combat/crit_calculator.h"
#include "combat/damage_source.h"
#include "combat/health.h"
#include "combat/hit_responder_type.h"
#include "hero/player/player_controller.h"

namespace Quor::Combat {

DeathExplosionAbility::DeathExplosionAbility(CombatAbilityType abilityType, Combatant& combatant)
    : BaseCombatAbility(abilityType, combatant) {}

DeathExplosionAbility::~DeathExplosionAbility() = default;

void DeathExplosionAbility::Apply() {
    BaseCombatAbility::Apply();
    // The base step has already run here; unmet requirements only keep the listener and the
    // responder from being added.
    if (!CheckEquipmentRequirements()) return;
    plasmaChargeHit = GameplayEvents::PlasmaChargeHitIncrease.Subscribe(
        [this](Combatant* charged) { TakeExplosivePlasmaHit(charged); });
    if (Combatant* owner = Owner()) owner->AddHitResponder(HitResponderType::PlasmaChargeEffect);
}

void DeathExplosionAbility::Remove() {
    for (const auto& tracker : trackers) tracker->DestroyBuildUpVfx();
    plasmaChargeHit.Reset();
    BaseCombatAbility::Remove();
    if (Combatant* owner = Owner()) owner->RemoveHitResponder(HitResponderType::PlasmaChargeEffect);
}

void DeathExplosionAbility::TakeExplosivePlasmaHit(Combatant* combatant) {
    if (!combatant || !combatant->IsVulnerableToPlasmaOverload()) return;
    // Runs backwards so that an erase shifts only entries already visited. Pruning comes before
    // the search so that an enemy spared by Explode gets a fresh tracker instead of its spent one.
    for (std::size_t i = trackers.size(); i-- > 0;)
        if (!trackers[i]->Target() || trackers[i]->ShouldRemove()) trackers.erase(trackers.begin() + static_cast<long>(i));
    const Health* health = combatant->GetHealth();
    const int currentHealth = health ? health->CurrentHealth() : 0;
    std::shared_ptr<DeathExplosionTracker> tracker;
    for (const auto& existing : trackers)
        if (existing->Target() == combatant) tracker = existing;
    // A new tracker is compared with its own starting health, so the loss is 0 and only a
    // threshold share of 0 or less could explode on this hit.
    if (!tracker) {
        const AbilityConfig& tuning = AbilityTuning();
        tracker = std::make_shared<DeathExplosionTracker>(*combatant, tuning.deathExplosionResetTime,
                                                          tuning.deathExplosionDamagePercentThreshold,
                                                          tuning.deathExplosionBuildUpVfxPrefab);
        trackers.push_back(tracker);
        // The first hit counts from the health the tracker started with.
        if (tracker->DamageTaken(tracker->InitialHealth())) Explode(*tracker);
        return;
    }
    if (tracker->DamageTaken(currentHealth)) Explode(*tracker);
}

void DeathExplosionAbility::Explode(DeathExplosionTracker& tracker) {
    // Done before the early returns below, so a staggered enemy or a missing hero uses up the
    // charge too, without a blast.
    tracker.DestroyBuildUpVfx();
    tracker.MarkForRemoval();
    Combatant* target = tracker.Target();
    if (!target) return;
    auto* enemy = target->GetGameObject().GetComponent<AI::EnemyController>();
    if (enemy && enemy->IsStaggered()) return;
    PlayerController* hero = CurrentHero();
    Combatant* heroFighter = hero ? hero->GetCombatant() : nullptr;
    // No hero: nobody whose splash this would be.
    if (!heroFighter) return;
    const AbilityConfig& tuning = AbilityTuning();
    const int damage = Utils::QuorMath::RoundToInt(
        heroFighter->GetCombatAttributeWithCurrentWeapon(CombatantAttributes::SplashDamage));
    // Position and scale are copied because the visual is placed after the splash, when this
    // transform may be gone with the target.
    const Engine::Transform& body = target->GetTransform();
    const glm::vec3 position = body.Position();
    const glm::vec3 scale = body.LocalScale();
    // A target's reference: the splash may kill and so destroy it.
    Engine::Ref<AI::EnemyController> victim = enemy;
    CombatUtility::ApplySplashDamage(position, tuning.deathExplosionRadius, damage,
                                     CritCalculator::ShouldApplyCrit(*heroFighter), true);
    if (tuning.deathExplosionPlasmaVfxPrefab)
        Utils::PoolManager::Instance().LeasePooledObj(tuning.deathExplosionPlasmaVfxPrefab, position, scale);
    // Empty when the splash destroyed the enemy, and also for a target without an enemy component,
    // which gets the splash and the visual but no outright kill.
    if (AI::EnemyController* alive = victim.Get())
        alive->InstantKill(DamageModifier::HideEffect, DamageType::None, DamageSource::None, 0);
}

}  // namespace Quor::Combat
