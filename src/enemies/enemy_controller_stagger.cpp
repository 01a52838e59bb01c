// EnemyController: hits, stuns, the finisher window and death.

#include "enemies/enemy_controller.h"

#include "combat/combatant.h"
#include "core/gameplay_events.h"
#include "enemies/enemy_effects.h"
#include "enemies/fenwo_kill.h"
#include "engine/content/instantiate.h"
#include "engine/object/game_object.h"
#include "engine/object/transform.h"
#include "engine/random/random.h"
#include "engine/routine/routine.h"
#include "engine/runtime/time.h"
#include "gameplay/ability_config.h"
#include "gameplay/gameplay_controller.h"
#include "hero/player/player_controller.h"

namespace Quor::AI {

// Walks from the gameplay controller to the hero to the hero's fighter, and any missing link gives
// 0. In OnHealthReduced that 0 is an addend, so the enemy's own stun chance still counts. In
// OnHealthDepleted it is a factor, so the stagger chance itself becomes 0.
float EnemyController::HeroAttribute(Combat::CombatantAttributes attribute) const {
    GameplayController* gameplay = GameplayController::Instance();
    PlayerController* hero = gameplay ? gameplay->Player() : nullptr;
    Combat::Combatant* fighter = hero ? hero->GetCombatant() : nullptr;
    return fighter ? fighter->GetCombatAttributeWithCurrentWeapon(attribute) : 0.0f;
}

// HideEffect suppresses only the effect and sound; the hit can still stun. A hit that leaves no
// health stops before the roll, so a stun starts only on an enemy with health left.
void EnemyController::OnHealthReduced(const Combat::CombatDamageResult& result) {
    if (!Combat::HasFlag(result.Modifiers(), Combat::DamageModifier::HideEffect)) {
        if (EnemyFx* fx = enemyFx.Get()) fx->PlayHitFx();
        if (EnemySfx* sfx = enemySfx.Get()) sfx->PlayHitSound();
    }
    const Combat::Health* own = health.Get();
    if (!canBeStunned || !own || own->CurrentHealth() <= 0) return;
    const float roll = Engine::Random::Value();
    // The two chances add up and must exceed the roll: 0.10 from the enemy and 0.15 from the hero
    // stun on a roll of 0.20, but not on 0.25.
    if (stunChance + HeroAttribute(Combat::CombatantAttributes::StunChance) > roll) Stun();
}

void EnemyController::SetStunTuning(bool stunnable, float chance, int stuns, float seconds) {
    canBeStunned = stunnable;
    stunChance = chance;
    stunsRemaining = stuns;
    stunnedTime = seconds;
}

// The effect is optional, as a missing fighter, config or prefab skips only the visual. It is
// parented to the fighter's transform. Clearing canBeStunned and setting isStunned keeps a second
// hit from starting another timer while this one runs.
void EnemyController::Stun() {
    if (stunsRemaining <= 0 || !canBeStunned || isStunned) return;
    const GameplayController* gameplay = GameplayController::Instance();
    const AbilityConfig* config = gameplay ? gameplay->GetAbilityConfig() : nullptr;
    if (Combat::Combatant* own = combatant.Get(); own && config && config->stunVfxPrefab) {
        Engine::Transform& holder = own->GetTransform();
        stunVfx = Engine::Instantiate(config->stunVfxPrefab, holder.Position(), holder.Rotation(), &holder);
    }
    canBeStunned = false;
    isStunned = true;
    --stunsRemaining;
    StartRoutine(StunTimer());
}

Engine::Routine EnemyController::StunTimer() {
    co_await Engine::Seconds{stunnedTime};
    EndStun();
}

void EnemyController::EndStun() {
    isStunned = false;
    if (Engine::GameObject* effect = stunVfx.Get()) Engine::Destroy(*effect);
    stunVfx = nullptr;
    // Stunning is rearmed only while stuns remain. With two allowed, the first leaves 1 and
    // rearms, the second leaves 0 and canBeStunned stays false.
    if (stunsRemaining > 0) canBeStunned = true;
}

void EnemyController::OnHealthDepleted() {
    if (!canBeFenwoKilled) return;
    if (hasBeenStaggered && !GameplayController::DebugGuaranteedStagger()) return;
    const int roll = Engine::Random::Range(0, 100);
    const float chance = chanceToStagger * HeroAttribute(Combat::CombatantAttributes::Stagger);
    if (isChainsaw) return;
    if (chance > static_cast<float>(roll) || GameplayController::ShouldStagger(*this)) Stagger();
}

void EnemyController::Stagger() {
    isStaggered = true;
    hasBeenStaggered = true;
    if (canRecoverStagger) StartRoutine(StaggerTimer());
    if (Engine::GameObject* indicator = fenwoKillIndicator.Get()) indicator->SetActive(true);
    GameplayEvents::EnemyStaggered(this);
    // The lock holds back the death while the window is open. It is given back by EndStagger,
    // FinishFenwoKill or InstantKill, through ReturnDeathLock.
    if (Combat::Health* own = health.Get()) deathLock = own->RequestDeathLock(&GetGameObject());
}

Engine::Routine EnemyController::StaggerTimer() {
    // A non-positive length would never count down to a ratio; such a window
    // closes on its first frame.
    const float length = staggerTime;
    float remaining = length;
    while (remaining > 0.0f) {
        remaining -= static_cast<float>(Engine::Time::DeltaTime());
        // Publishes the share of the window still left: with a length of 2 s, 1.5 s remaining
        // gives 0.75. The clamp keeps the last step from going below 0.
        normalizedStagger = length > 0.0f ? std::max(remaining, 0.0f) / length : 0.0f;
        co_await Engine::NextFrame{};
    }
    // Once a finisher has begun, the timer must not return the lock, because FinishFenwoKill does
    // that at the impact.
    if (!isFenwoKill && !GameplayController::DebugGuaranteedStagger()) EndStagger();
}

void EnemyController::EndStagger() {
    isStaggered = false;
    ReturnDeathLock();
    if (Engine::GameObject* indicator = fenwoKillIndicator.Get()) indicator->SetActive(false);
}

void EnemyController::ReturnDeathLock() {
    // Cleared first: returning the lock may raise Dying, which destroys us.
    std::shared_ptr<Combat::Health::DeathLock> lock = std::move(deathLock);
    deathLock.reset();
    // The local pointer keeps the lock alive through the call, and a nested call finds the member
    // empty and does nothing.
    if (lock) lock->Return();
}

void EnemyController::InstantStagger() {
    // Stagger comes first so that the death lock is already held when the health reaches zero.
    Stagger();
    if (Combat::Health* own = health.Get()) own->ReduceHealthToZero(true);
}

bool EnemyController::TryGetFenwoKill(std::shared_ptr<FenwoKill>& fenwoKill) const {
    fenwoKill.reset();
    // A sole move is handed out whatever its weight, and as the listed object itself, so its run
    // state carries over between uses. The weighted path below hands out a copy instead.
    if (compatibleFenwoKills.size() == 1) {
        fenwoKill = compatibleFenwoKills.front();
        return fenwoKill != nullptr;
    }
    if (totalFenwoKillWeight <= 0.0f) return false;
    // Range(float) includes its upper end; a draw there picks the last
    // weighted move rather than none.
    const float roll = Engine::Random::Range(0.0f, totalFenwoKillWeight);
    float sum = 0.0f;
    const FenwoKill* last = nullptr;
    for (const auto& move : compatibleFenwoKills) {
        if (!move || move->Weight() <= 0.0f) continue;
        sum += move->Weight();
        last = move.get();
        // Weights 1 and 3 total 4: a roll of 0.5 picks the first, while 1.0 or 2.5 picks the
        // second because the comparison is strict.
        if (sum > roll) {
            fenwoKill = std::make_shared<FenwoKill>(*move);
            return true;
        }
    }
    if (!last) return false;
    fenwoKill = std::make_shared<FenwoKill>(*last);
    return true;
}

// Answers whether TryGetFenwoKill would succeed, without a random draw or a copy. Its conditions
// must stay in step with that method.
bool EnemyController::OffersFenwoKill() const {
    if (compatibleFenwoKills.size() == 1) return compatibleFenwoKills.front() != nullptr;
    if (totalFenwoKillWeight <= 0.0f) return false;
    for (const auto& move : compatibleFenwoKills)
        if (move && move->Weight() > 0.0f) return true;
    return false;
}

std::shared_ptr<IFenwoKillMove> EnemyController::TakeFenwoKill() {
    std::shared_ptr<FenwoKill> move;
    if (!TryGetFenwoKill(move)) return nullptr;
    return move;
}

void EnemyController::StartFenwoKill() {
    GameplayEvents::StartFenwoKill(this);
    // This flag makes StaggerTimer leave the lock alone and OnDying skip the ordinary death effect
    // and sound. The death lock stays held until FinishFenwoKill.
    isFenwoKill = true;
    isStaggered = false;
    if (Engine::GameObject* indicator = fenwoKillIndicator.Get()) indicator->SetActive(false);
}

void EnemyController::FinishFenwoKill() {
    GameplayEvents::FinishFenwoKill(this);
    // The reference is taken before the lock goes back, since that may already destroy the object;
    // the check below then finds it empty.
    Engine::Ref<Engine::GameObject> self = GetGameObject();
    ReturnDeathLock();
    if (Engine::GameObject* object = self.Get()) Engine::Destroy(*object);
}

void EnemyController::OnDying() {
    // The finisher path may report the death twice; the enemy dies once.
    if (isDead) return;
    GameplayEvents::EnemyDeath(this);
    if (isBoss) GameplayEvents::BossDeath();
    if (!isFenwoKill) {
        if (EnemyFx* fx = enemyFx.Get()) fx->PlayDeathFx();
        if (EnemySfx* sfx = enemySfx.Get()) sfx->PlayDeathSound();
    }
    isDead = true;
    Engine::Destroy(GetGameObject());
}

void EnemyController::InstantKill(Combat::DamageModifier modifiers, Combat::DamageType type,
                                  Combat::DamageSource source, int attackerId) {
    Engine::Ref<EnemyController> self = this;
    ReturnDeathLock();
    // The reference is tested before isDead, so no member is read if returning the lock removed
    // this enemy. If that return already caused the death, no hit follows.
    if (!self || isDead) return;
    Combat::Health* own = health.Get();
    if (!own) return;
    // The damage equals the health at this moment, so it is read only after the lock has been
    // returned.
    Combat::CombatDamage hit(own->CurrentHealth(), type, source, modifiers, 0, attackerId);
    own->TakeDamage(hit);
}

}  // namespace Quor::AI
