#pragma once
// Installs the makers of the ability kinds that live above the combat model
// (invulnerable, berserk, Trebmor, haste, extra life, both explosive deaths,
// the death explosion, the chainsaw, both finisher boosts and the inferno)
// with the ability factory. Repeating the call installs the same makers again.

namespace Quor::Combat {

void RegisterAbilityKinds();

}  // namespace Quor::Combat
