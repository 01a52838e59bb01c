/*
 * Runs a timed stat boost that starts with a finisher and ends in FixedUpdate when the timer
 * reaches zero. The timer and the tier are separate: Apply, SetTier and Remove switch the stats
 * only while the timer runs, and the timer goes on counting without them. All changes to the stats
 * pass through StatsOn and StatsOff, which share the remembered tier.
 */
#include "abilities/kinds/fenwo_kill_stat_boost_ability.h"

#include "combat/ability_tuning.h"
#include "combat/combatant.h"
#include "combat/health.h"
#include "core/gameplay_events.h"
#include "engine/object/interface_ref.h"
#include "engine/runtime/time.h"
#include "gameplay/ability_config.h"
#include "gameplay/gameplay_controller.h"

namespace Quor::Combat {

FenwoKillStatBoostAbility::FenwoKillStatBoostAbility(CombatAbilityType abilityType, Combatant& combatant)
    : BaseCombatAbility(abilityType, combatant) {
    // Listening and ticking are set up at construction, not in Apply, so a finisher at tier 0
    // still starts the timer, and a tier gained before it ends can put the stats on at once.
    fenwoKillFinished = GameplayEvents::OnFinishFenwoKill.Subscribe(
        [this](AI::EnemyController* enemy) { OnFenwoKillFinished(enemy); });
    if (GameplayController* gameplay = GameplayController::Instance()) {
        gameplay->RegisterFixedUpdatable(Engine::InterfaceRef<IFixedUpdatable>(this));
        registered = true;
    }
}

FenwoKillStatBoostAbility::~FenwoKillStatBoostAbility() = default;

void FenwoKillStatBoostAbility::Dispose() {
    BaseCombatAbility::Dispose();
    if (GameplayController* gameplay = GameplayController::Instance(); gameplay && registered)
        gameplay->RemoveFixedUpdatable(Engine::InterfaceRef<IFixedUpdatable>(this));
    registered = false;
    fenwoKillFinished.Reset();
}

void FenwoKillStatBoostAbility::SetTier(int value) {
    if (AbilitySuspended()) {
        AddSavedTier(value);
        return;
    }
    const int tier = Tier();
    if (value > 0 && tier == 0) {
        // The tier is set first, so a boost running now puts on the new tier.
        SetTierField(value);
        Apply();
    } else if (value <= 0 && tier > 0 && fenwoKillBoostTimer > 0.0f) {
        // StatsOff works from the remembered tier, so it can run before the tier field changes.
        StatsOff();
    }
    SetTierField(value);
}

void FenwoKillStatBoostAbility::Apply() {
    if (CheckEquipmentRequirements() && fenwoKillBoostTimer > 0.0f) StatsOn();
}

void FenwoKillStatBoostAbility::Remove() {
    SetTier(0);
    if (fenwoKillBoostTimer > 0.0f) StatsOff();
}

void FenwoKillStatBoostAbility::FixedUpdate() {
    if (!boostActive) return;
    fenwoKillBoostTimer -= static_cast<float>(Engine::Time::FixedDeltaTime());
    if (fenwoKillBoostTimer <= 0.0f) {
        boostActive = false;
        StatsOff();
    }
}

void FenwoKillStatBoostAbility::OnFenwoKillFinished(AI::EnemyController*) {
    // Tested before the timer is restarted: the other way round, a boost would already seem to be
    // running and the stats would not go on.
    if (!(fenwoKillBoostTimer > 0.0f)) StatsOn();
    fenwoKillBoostTimer = AbilityTuning().fenwoKillBoostDuration;
}

void FenwoKillStatBoostAbility::StatsOn() {
    boostActive = true;
    Combatant* owner = Owner();
    // Stats already on stay as they are: the boost holds one application.
    if (!owner || appliedTier > 0) return;
    // With a modifier amount of 5, tier 2 adds 10. Rising to tier 3 during the boost leaves it at
    // 10, StatsOff takes 10 away, and the next boost adds 15.
    appliedTier = Tier();
    for (const AbilityAttributeModifier& modifier : Modifiers())
        owner->IncreaseCombatAttribute(modifier.attribute, modifier.modType, modifier.amount * static_cast<float>(appliedTier));
}

void FenwoKillStatBoostAbility::StatsOff() {
    const int applied = appliedTier;
    // Clearing it makes a second call do nothing, which Remove needs: its SetTier(0) may have
    // taken the stats off already.
    appliedTier = 0;
    Combatant* owner = Owner();
    if (!owner || applied == 0) return;
    for (const AbilityAttributeModifier& modifier : Modifiers())
        owner->DecreaseCombatAttribute(modifier.attribute, modifier.modType, modifier.amount * static_cast<float>(applied));
}

}  // namespace Quor::Combat
