#pragma once
// AbilityFactory: makes the ability object of a kind. The kinds whose whole
// effect is their authored modifiers, and those that only grant a weapon
// ability or a hit responder, are made here; the kinds that reach into the
// hero, the weapons or the enemies live in a library above those and register
// their makers at start-up (RegisterKind), so this table stays below them.

#include "gameplay/combat_ability_type.h"

#include <functional>
#include <memory>

namespace Quor::Combat {

class BaseCombatAbility;
class Combatant;

class AbilityFactory {
public:
    using Maker = std::function<std::unique_ptr<BaseCombatAbility>(CombatAbilityType, Combatant&)>;

    // The ability of the kind, not yet initialised (the caller runs Init).
    // None gives nothing; a kind beyond the table logs
    // "Unhandled combat ability type: {0}" and gives nothing.
    static std::unique_ptr<BaseCombatAbility> Create(CombatAbilityType abilityType, Combatant& combatant);

    // Installs the maker of a kind that lives above the combat model; a
    // second registration of a kind replaces the first.
    static void RegisterKind(CombatAbilityType abilityType, Maker maker);
    // Whether a maker is registered for the kind.
    static bool HasRegisteredKind(CombatAbilityType abilityType);
};

}  // namespace Quor::Combat
