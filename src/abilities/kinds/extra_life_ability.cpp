/*
 * Holds off the owner's death with a lock while a revive runs into the next frame. The depletion
 * notice takes the lock, starts the routine and reports the revive at once, before any health is
 * back. The routine then restores the owner and returns the lock through its own shared copy, so
 * it does not depend on the ability's member.
 */
#include "abilities/kinds/extra_life_ability.h"

#include "combat/ability_tuning.h"
#include "combat/combatant.h"
#include "combat/health.h"
#include "core/gameplay_events.h"
#include "engine/object/game_object.h"
#include "engine/routine/routine.h"
#include "gameplay/ability_config.h"
#include "presentation/audio/sound_manager.h"
#include "services/analytics/gameplay_analytics.h"

namespace Quor::Combat {

ExtraLifeAbility::ExtraLifeAbility(CombatAbilityType abilityType, Combatant& combatant)
    : BaseCombatAbility(abilityType, combatant) {}

void ExtraLifeAbility::Apply() {
    BaseCombatAbility::Apply();
    if (!CheckEquipmentRequirements()) return;
    if (Health* health = OwnerHealth())
        healthDepleted = health->HealthDepleted.Subscribe([this](Health& depleted) { OnHealthDepleted(depleted); });
}

void ExtraLifeAbility::Remove() {
    BaseCombatAbility::Remove();
    healthDepleted.Reset();
}

void ExtraLifeAbility::OnHealthDepleted(Health& depleted) {
    Combatant* owner = Owner();
    if (!owner) return;
    // Taken inside the depletion notice, before the dying check that follows it.
    deathLock = depleted.RequestDeathLock(&owner->GetGameObject());
    owner->StartRoutine(ReviveRoutine(Engine::Ref<Combatant>(owner), deathLock));
    GameplayEvents::PlayerRevived(Analytics::ReviveType::ExtraLife);
}

Engine::Routine ExtraLifeAbility::ReviveRoutine(Engine::Ref<Combatant> owner, std::shared_ptr<Health::DeathLock> lock) {
    co_await Engine::NextFrame{};
    Combatant* fighter = owner.Get();
    // The owner may have been destroyed during the wait; then there is nobody left to heal.
    if (!fighter) co_return;
    const AbilityConfig& tuning = AbilityTuning();
    // Healing and invulnerability come before the lock is returned, so that the owner is neither
    // out of health nor open to damage once dying is possible again.
    if (Health* health = fighter->GetHealth()) health->NormalizedHeal(tuning.extraLifeRegenPercentage, false);
    Audio::SoundManager::Instance().PlaySfx(&tuning.extraLifeConsumedSfx, fighter->GetGameObject());
    fighter->AddCombatAbility(CombatAbilityType::Invulnerable, tuning.reviveInvulnerableTime, true);
    if (lock) lock->Return();
    fighter->RemoveCombatAbility(CombatAbilityType::ExtraLife);
}

}  // namespace Quor::Combat
