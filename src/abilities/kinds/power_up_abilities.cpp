/*
 * Supplies what differs between the four power-ups: what to switch when an effect starts and ends,
 * and which visual and sound to take from the tuning. The rest is left to the shared
 * running-effect base. Where a start action sets something, its end action writes a fixed value
 * back, not the value found at the start. The hero, owner or controller is looked up again at each
 * end, and a missing one is skipped.
 */
#include "abilities/kinds/power_up_abilities.h"

#include "combat/ability_tuning.h"
#include "combat/combatant.h"
#include "combat/health.h"
#include "combat/invulnerability_sources.h"
#include "gameplay/ability_config.h"
#include "gameplay/gameplay_controller.h"
#include "hero/player/player_controller.h"

namespace Quor::Combat {

// --- Invulnerable ----------------------------------------------------------------

InvulnerableAbility::InvulnerableAbility(CombatAbilityType abilityType, Combatant& combatant)
    : RunningEffectAbility(abilityType, combatant, "InvulnerableSfxTracker") {}

void InvulnerableAbility::StartAction() {
    if (PlayerController* hero = CurrentHero()) hero->SetInvulnerability(true, InvulnerabilitySources::Powerup);
}

// Must name the same source as StartAction, so that what it lifts is the power-up's own
// invulnerability.
void InvulnerableAbility::EndAction() {
    if (PlayerController* hero = CurrentHero()) hero->SetInvulnerability(false, InvulnerabilitySources::Powerup);
}

// The reference points into the tuning passed in, so it is good only as long as that config lives;
// the same holds for the other visual and sound getters here.
const Engine::TemplateRef& InvulnerableAbility::EffectTemplate(const AbilityConfig& tuning) const {
    return tuning.invulnerablePlayerEffectPrefab;
}

const Audio::SfxConfig& InvulnerableAbility::Sound(const AbilityConfig& tuning) const { return tuning.invulnerableSfx; }

// --- Berserk ----------------------------------------------------------------------

BerserkAbility::BerserkAbility(CombatAbilityType abilityType, Combatant& combatant)
    : RunningEffectAbility(abilityType, combatant, "BerserkSfxTracker") {}

void BerserkAbility::StartAction() {
    if (Combatant* owner = Owner()) owner->SetBerserk(true);
}

void BerserkAbility::EndAction() {
    if (Combatant* owner = Owner()) owner->SetBerserk(false);
}

const Engine::TemplateRef& BerserkAbility::EffectTemplate(const AbilityConfig& tuning) const {
    return tuning.berserkPlayerEffectPrefab;
}

const Audio::SfxConfig& BerserkAbility::Sound(const AbilityConfig& tuning) const { return tuning.berserkSfx; }

// --- Trebmor ----------------------------------------------------------------------

TrebmorAbility::TrebmorAbility(CombatAbilityType abilityType, Combatant& combatant)
    : RunningEffectAbility(abilityType, combatant, "TrebmorSfxTracker") {}

// The visual and the sound are what sets this kind apart, as both its actions are empty.
const Engine::TemplateRef& TrebmorAbility::EffectTemplate(const AbilityConfig& tuning) const {
    return tuning.trebmorPlayerEffectPrefab;
}

const Audio::SfxConfig& TrebmorAbility::Sound(const AbilityConfig& tuning) const { return tuning.trebmorSfx; }

// --- Haste ------------------------------------------------------------------------

HasteAbility::HasteAbility(CombatAbilityType abilityType, Combatant& combatant)
    : RunningEffectAbility(abilityType, combatant, "HasteSfxTracker") {}

void HasteAbility::StartAction() {
    // The scale is set outright, not multiplied into the current one: a tuning value of 0.8 is
    // passed as 0.8, and EndAction later passes 1.0 whatever scale was in force before.
    if (GameplayController* gameplay = GameplayController::Instance())
        gameplay->ChangeTimeScale(AbilityTuning().hasteTimeDilation);
}

// Scene teardown disposes the abilities after the level's controller may be
// gone: then there is no run whose time to restore.
void HasteAbility::EndAction() {
    if (GameplayController* gameplay = GameplayController::Instance()) gameplay->ChangeTimeScale(1.0f);
}

const Engine::TemplateRef& HasteAbility::EffectTemplate(const AbilityConfig& tuning) const {
    return tuning.hastePlayerEffectPrefab;
}

const Audio::SfxConfig& HasteAbility::Sound(const AbilityConfig& tuning) const { return tuning.hasteSfx; }

}  // namespace Quor::Combat
