#pragma once
// The four timed power-ups, each a running effect with its own action:
// InvulnerableAbility sets the hero's Powerup invulnerability (the hero's,
// whoever owns the ability), BerserkAbility its owner's berserk flag,
// TrebmorAbility nothing beyond its authored modifiers, and HasteAbility the
// game's time scale through the level's gameplay controller (a paused game
// stays paused; the scale is applied when it resumes).

#include "abilities/kinds/running_effect_ability.h"

namespace Quor::Combat {

class InvulnerableAbility final : public RunningEffectAbility {
public:
    InvulnerableAbility(CombatAbilityType abilityType, Combatant& combatant);

protected:
    void StartAction() override;
    void EndAction() override;
    const Engine::TemplateRef& EffectTemplate(const AbilityConfig& tuning) const override;
    const Audio::SfxConfig& Sound(const AbilityConfig& tuning) const override;
};

class BerserkAbility final : public RunningEffectAbility {
public:
    BerserkAbility(CombatAbilityType abilityType, Combatant& combatant);

protected:
    void StartAction() override;
    void EndAction() override;
    const Engine::TemplateRef& EffectTemplate(const AbilityConfig& tuning) const override;
    const Audio::SfxConfig& Sound(const AbilityConfig& tuning) const override;
};

class TrebmorAbility final : public RunningEffectAbility {
public:
    TrebmorAbility(CombatAbilityType abilityType, Combatant& combatant);

protected:
    void StartAction() override {}
    void EndAction() override {}
    const Engine::TemplateRef& EffectTemplate(const AbilityConfig& tuning) const override;
    const Audio::SfxConfig& Sound(const AbilityConfig& tuning) const override;
};

class HasteAbility final : public RunningEffectAbility {
public:
    HasteAbility(CombatAbilityType abilityType, Combatant& combatant);

protected:
    void StartAction() override;
    void EndAction() override;
    const Engine::TemplateRef& EffectTemplate(const AbilityConfig& tuning) const override;
    const Audio::SfxConfig& Sound(const AbilityConfig& tuning) const override;
};

}  // namespace Quor::Combat
