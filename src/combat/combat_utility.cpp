/*
 * Deals the hero's area damage to the enemies listed by the gameplay controller. ApplySplashDamage
 * selects targets by distance and a wall ray, then hands each to ApplyDamageToEnemy, which builds
 * a separate hit and adds the push. Controller and hero are looked up at each call, so no state is
 * kept here between explosions.
 */
#include "combat/combat_utility.h"

#include "gameplay/gameplay_controller.h"
#include "core/layer_util.h"
#include "engine/physics/physics.h"
#include "gameplay/ability_config.h"
#include "combat/combat_damage.h"
#include "combat/combatant.h"
#include "combat/crit_calculator.h"
#include "combat/i_combat_enemy.h"

#include <glm/geometric.hpp>

namespace Quor::Combat {

namespace {
Combatant* HeroCombatant() {
    auto* gameplay = GameplayController::Instance();
    Engine::GameObject* hero = gameplay ? gameplay->PlayerObject() : nullptr;
    return hero ? hero->GetComponent<Combatant>() : nullptr;
}
}  // namespace

glm::vec3 CombatUtility::GetNormalizedGroundPlaneVector(glm::vec3 start, glm::vec3 end) {
    glm::vec3 offset(end.x - start.x, 0.0f, end.z - start.z);
    float length = glm::length(offset);
    // From (1, 5, 2) to (4, 9, 6) the offset is (3, 0, 4) with length 5, giving (0.6, 0, 0.8). The
    // test keeps a zero length from dividing into NaN.
    return length > 0.0f ? offset / length : glm::vec3(0.0f);
}

void CombatUtility::ApplySplashDamage(glm::vec3 splashSource, float radius, int damageAmount, bool applyCrit,
                                      bool ignoreApplyAtSource) {
    auto* gameplay = GameplayController::Instance();
    Combatant* hero = HeroCombatant();
    if (!gameplay || !hero) return;
    // One critical part for every target.
    int critDamage = applyCrit ? CritCalculator::CalculateGuaranteedCritDamage(damageAmount, *hero) : 0;
    // Written as a negation so that a NaN radius is refused along with zero and negative ones.
    if (!(radius > 0.0f)) return;
    static const int wallMask = LayerUtil::GetMask({Layer::Wall, Layer::OuterWall});
    // The test reads i before the decrement, so three enemies are visited as 2, 1, 0 and the
    // unsigned index never wraps inside the body.
    for (std::size_t i = gameplay->CombatEnemyCount(); i-- > 0;) {
        // A hit may kill enemies and shrink the list under the walk.
        if (i >= gameplay->CombatEnemyCount()) break;
        ICombatEnemy* enemy = gameplay->CombatEnemyAt(i);
        if (!enemy || enemy->IsStaggered()) continue;
        glm::vec3 position = enemy->CombatPosition();
        glm::vec3 ground(position.x, 0.0f, position.z);
        float distance = glm::length(ground - splashSource);
        if (distance <= 0.0f && ignoreApplyAtSource) continue;
        // An enemy exactly at the radius is still hit.
        if (distance > radius) continue;
        glm::vec3 direction = distance > 0.0f ? (ground - splashSource) / distance : glm::vec3(0.0f);
        // A ray of no length hits nothing: an enemy at the source is hit with no push.
        Engine::RaycastHit hit;
        // The ray ends at the enemy, so a wall standing behind it gives no cover.
        if (distance > 0.0f && Engine::Physics::Raycast(splashSource, direction, hit, distance, {.layerMask = wallMask})) continue;
        ApplyDamageToEnemy(*enemy, direction, damageAmount, critDamage);
    }
}

void CombatUtility::ApplyDamageToEnemy(ICombatEnemy& enemy, glm::vec3 dir, int damageAmount, int critAmount) {
    Combatant* hero = HeroCombatant();
    // CombatDamage does not derive the critical flag from the critical amount, so both are passed
    // together. The hit is local to this call, so flags added to it for one target do not carry
    // over to the next.
    CombatDamage hit(damageAmount, DamageType::PhysicalDamage, DamageSource::Player,
                     critAmount > 0 ? DamageModifier::CriticalDamage : DamageModifier::None, critAmount,
                     hero ? hero->EntityId() : 0);
    if (Combatant* target = enemy.GetCombatant()) target->TakeDamage(hit);
    float knockback = 1.0f;
    if (auto* gameplay = GameplayController::Instance())
        if (const AbilityConfig* config = gameplay->GetAbilityConfig()) knockback = config->explosiveDeathKnockback;
    enemy.HitWithShockwave(dir * knockback, true);
}

int CombatUtility::EnemyProximityComparer(const ICombatEnemy& a, const ICombatEnemy& b) {
    if (a.DistanceToPlayer() > b.DistanceToPlayer()) return 1;
    if (a.DistanceToPlayer() < b.DistanceToPlayer()) return -1;
    return 0;
}

}  // namespace Quor::Combat
