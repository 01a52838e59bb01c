/*
 * Tells AbilityFactory which class to build for each ability type listed here. Nothing registers
 * by itself: the entries exist only once RegisterAbilityKinds has been called.
 */
#include "abilities/kinds/ability_kinds.h"

#include "abilities/kinds/chainsaw_ability.h"
#include "abilities/kinds/death_explosion_ability.h"
#include "abilities/kinds/explosive_death_ability.h"
#include "abilities/kinds/extra_life_ability.h"
#include "abilities/kinds/fenwo_kill_stat_boost_ability.h"
#include "abilities/kinds/flame_skorl_inferno_ability.h"
#include "abilities/kinds/power_up_abilities.h"
#include "combat/ability_factory.h"
#include "combat/combatant.h"
#include "combat/health.h"

#include <memory>

namespace Quor::Combat {

namespace {

// Ability must derive from BaseCombatAbility and be constructible from a type and a Combatant
// reference. The class is fixed at compile time, so the lambda captures nothing.
template <class Ability>
void Register(CombatAbilityType abilityType) {
    AbilityFactory::RegisterKind(abilityType, [](CombatAbilityType type, Combatant& combatant) {
        // The explicit conversion makes the lambda return the base pointer; otherwise its return
        // type would differ with each Ability.
        return std::unique_ptr<BaseCombatAbility>(std::make_unique<Ability>(type, combatant));
    });
}

}  // namespace

void RegisterAbilityKinds() {
    using Type = CombatAbilityType;
    Register<InvulnerableAbility>(Type::Invulnerable);
    Register<BerserkAbility>(Type::Berserk);
    Register<TrebmorAbility>(Type::Trebmor);
    Register<HasteAbility>(Type::Haste);
    Register<ExtraLifeAbility>(Type::ExtraLife);
    // One class serves both types here, and the type passed to its constructor tells them apart.
    // The two Fenwo entries work the same way.
    Register<ExplosiveDeathAbility>(Type::ExplosiveDeathShotgun);
    Register<ExplosiveDeathAbility>(Type::ExplosiveDeathChainGun);
    Register<DeathExplosionAbility>(Type::DeathExplosion);
    Register<ChainsawAbility>(Type::Chainsaw);
    Register<FenwoKillStatBoostAbility>(Type::FenwoKillRush);
    Register<FenwoKillStatBoostAbility>(Type::FenwoKillRage);
    Register<FlameSkorlInfernoAbility>(Type::FlameSkorlInferno);
}

}  // namespace Quor::Combat
