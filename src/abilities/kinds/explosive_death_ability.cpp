/*
 * Answers enemy deaths with a splash around the body while the ability is applied. The splash can
 * bring further death notices, so the handler keeps its working values in locals and each call has
 * its own. The radius is the one value shared between calls, and it is read from the tuning when
 * the ability is applied, while the multiplier is read at each death.
 */
#include "abilities/kinds/explosive_death_ability.h"

#include "combat/ability_tuning.h"
#include "combat/combat_damage.h"
#include "combat/combat_utility.h"
#include "combat/combatant.h"
#include "combat/health.h"
#include "core/gameplay_events.h"
#include "core/pool_manager.h"
#include "core/quor_math.h"
#include "enemies/enemy_controller.h"
#include "engine/object/transform.h"
#include "gameplay/ability_config.h"
#include "weapons/weapon/weapon.h"

namespace Quor::Combat {

ExplosiveDeathAbility::ExplosiveDeathAbility(CombatAbilityType abilityType, Combatant& combatant)
    : BaseCombatAbility(abilityType, combatant) {}

void ExplosiveDeathAbility::Apply() {
    BaseCombatAbility::Apply();
    radius = AbilityTuning().explosiveDeathRadius;
    enemyDeath = GameplayEvents::OnEnemyDeath.Subscribe([this](AI::EnemyController* enemy) { OnEnemyDeath(enemy); });
}

void ExplosiveDeathAbility::Remove() {
    BaseCombatAbility::Remove();
    enemyDeath.Reset();
}

void ExplosiveDeathAbility::OnEnemyDeath(AI::EnemyController* enemy) {
    Combatant* owner = Owner();
    if (!enemy || !owner) return;
    // Without a gun in hand there is no damage to multiply.
    const auto* weapon = dynamic_cast<const Weapons::Weapon*>(owner->CurrentWeapon());
    if (!weapon) return;
    const AbilityConfig& tuning = AbilityTuning();
    // A multiplier of 1.5 on a weapon damage of 20 gives 30. The weapon is the one the owner holds
    // now, which need not be what made the kill.
    const int damage = Utils::QuorMath::RoundToInt(tuning.explosiveDeathDamageMultiplier * static_cast<float>(weapon->Damage()));
    bool critical = false;
    // Inherited from the killing blow, not rolled anew; a death with no recorded final blow
    // splashes without a crit.
    if (const Health* health = enemy->GetHealth(); health && health->FinalBlow())
        critical = HasFlag(health->FinalBlow()->Modifiers(), DamageModifier::CriticalDamage);
    // Read before the splash, which may set off further deaths.
    const Engine::Transform& body = enemy->EnemyTransform();
    const glm::vec3 position = body.Position();
    const glm::vec3 scale = body.LocalScale();
    CombatUtility::ApplySplashDamage(position, radius, damage, critical, true);
    if (tuning.explosiveDeathVfxPrefab)
        Utils::PoolManager::Instance().LeasePooledObj(tuning.explosiveDeathVfxPrefab, position, scale);
}

}  // namespace Quor::Combat
