/*
 * Drives three curses with one piece of code; they differ only in the attribute, config members
 * and tracker name they pass to the base constructor. SetTier moves the live enemies by the
 * difference between tiers, and Apply and Remove are that same move to 1 and to 0 plus the sound.
 * Since a new fighter starts with the step times the tier, later changes fit old and new enemies
 * alike.
 */
#include "curses/enemy_stat_curses.h"

#include "combat/combatant.h"

namespace Quor::Combat::Curses {

// Only the trackerName pointer is stored, so the text must outlive the curse; the classes below
// pass string literals.
EnemyStatCurse::EnemyStatCurse(CurseType type, std::shared_ptr<const CurseConfig> config,
                               CombatantAttributes attribute, float CurseConfig::*step,
                               Audio::SfxConfig CurseConfig::*sfx, const char* trackerName)
    : EnemyCurse(type, std::move(config)), attribute(attribute), step(step), sfx(sfx), trackerName(trackerName) {}

void EnemyStatCurse::SetTier(int value) {
    if (value == tier) return;
    // With a step of 0.1, going from tier 1 to 3 gives 0.2, and from 3 to 0 gives -0.3.
    const float change = Step() * static_cast<float>(value - tier);
    const bool gain = value > tier;
    ForEachEnemy([&](AI::EnemyController& enemy) {
        Combatant* fighter = enemy.GetCombatant();
        if (!fighter) return;
        if (gain) {
            fighter->IncreaseCombatAttribute(attribute, CombatantAttributeModType::Percent, change);
            ShowBuff(enemy);
        } else {
            // The change is negative here, so it is negated to pass the decrease as a positive
            // amount.
            fighter->DecreaseCombatAttribute(attribute, CombatantAttributeModType::Percent, -change);
        }
    });
    tier = value;
}

void EnemyStatCurse::Apply() {
    // Does nothing when the tier is already 1, so the first step is not added twice.
    SetTier(1);
    StartRunningSfx(Config().*sfx, trackerName);
}

void EnemyStatCurse::Remove() {
    SetTier(0);
    StopRunningSfx(Config().*sfx);
}

void EnemyStatCurse::ApplyToNewCombatant(Combatant& combatant) {
    combatant.IncreaseCombatAttribute(attribute, CombatantAttributeModType::Percent,
                                      Step() * static_cast<float>(tier));
}

IncreaseEnemyDamageCurse::IncreaseEnemyDamageCurse(std::shared_ptr<const CurseConfig> config)
    : EnemyStatCurse(CurseType::IncreaseEnemyDamage, std::move(config), CombatantAttributes::Damage,
                     &CurseConfig::enemyDamageIncrease, &CurseConfig::enemyDamageIncreaseSfx,
                     "IncreaseEnemyDamageCurseSfxTracker") {}

IncreaseEnemyAttackSpeedCurse::IncreaseEnemyAttackSpeedCurse(std::shared_ptr<const CurseConfig> config)
    : EnemyStatCurse(CurseType::IncreaseEnemyAttackSpeed, std::move(config), CombatantAttributes::AttackSpeed,
                     &CurseConfig::enemyAttackSpeedIncrease, &CurseConfig::enemyAttackSpeedIncreaseSfx,
                     "IncreaseEnemyAttackSpeedCurseSfxTracker") {}

IncreaseEnemyMoveSpeedCurse::IncreaseEnemyMoveSpeedCurse(std::shared_ptr<const CurseConfig> config)
    : EnemyStatCurse(CurseType::IncreaseEnemyMoveSpeed, std::move(config), CombatantAttributes::MovementSpeed,
                     &CurseConfig::enemyMovementSpeedIncrease, &CurseConfig::enemyMovementSpeedIncreaseSfx,
                     "IncreaseEnemyMoveSpeedCurseSfxTracker") {}

}  // namespace Quor::Combat::Curses
