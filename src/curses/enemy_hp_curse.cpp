/*
 * Raises enemy maximum health in two ways: the live enemies are changed on a tier change and on
 * Apply, while a later enemy gets its whole share at once in ApplyToNewCombatant. Remove only ends
 * the sound.
 */
#include "curses/enemy_hp_curse.h"

#include "combat/combatant.h"
#include "combat/health.h"
#include "curses/curse_controller.h"

namespace Quor::Combat::Curses {

IncreaseEnemyHpCurse::IncreaseEnemyHpCurse(std::shared_ptr<const CurseConfig> config)
    : EnemyCurse(CurseType::IncreaseEnemyHp, std::move(config)) {}

void IncreaseEnemyHpCurse::SetTier(int value) {
    if (value == tier) return;
    const float h = Config().enemyHpIncrease;
    // Decided before the walk, since tier still holds the old value until every enemy has been
    // handled.
    const bool gain = value > tier;
    ForEachEnemy([&](AI::EnemyController& enemy) {
        Health* health = enemy.GetHealth();
        if (!health) return;
        if (gain) {
            health->IncreaseMaxHealthNormalized(h);
            ShowBuff(enemy);
        } else {
            health->ReduceMaxHealthNormalized(h, true);
        }
    });
    tier = value;
}

void IncreaseEnemyHpCurse::Apply() {
    const float h = Config().enemyHpIncrease;
    ForEachEnemy([h](AI::EnemyController& enemy) {
        if (Health* health = enemy.GetHealth()) health->IncreaseMaxHealthNormalized(h);
    });
    StartRunningSfx(Config().enemyHpIncreaseSfx, "EnemyHpCurseSfxTracker");
}

void IncreaseEnemyHpCurse::Remove() { StopRunningSfx(Config().enemyHpIncreaseSfx); }

void IncreaseEnemyHpCurse::ApplyToNewCombatant(Combatant& combatant) {
    if (tier <= 0) return;
    Health* health = combatant.GetGameObject().GetComponent<Health>();
    if (!health) return;
    // One raise covers all tiers: with an increase of 0.2 and tier 3 the enemy gets 0.6.
    const float fraction = Config().enemyHpIncrease * static_cast<float>(tier);
    GameplayController* gameplay = GameplayController::Instance();
    // The level's curse controller makes the raise when there is one; otherwise it is made
    // directly here.
    if (CurseController* curses = gameplay ? gameplay->CurseController() : nullptr)
        curses->RaiseMaxHealthOnceSet(*health, fraction);
    else
        health->IncreaseMaxHealthNormalized(fraction);
}

}  // namespace Quor::Combat::Curses
