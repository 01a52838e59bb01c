#include "hero/abilities/ability_kinds.h"

#include "hero/abilities/chainsaw_ability.h"
#include "hero/abilities/death_explosion_ability.h"
#include "hero/abilities/explosive_death_ability.h"
#include "hero/abilities/extra_life_ability.h"
#include "hero/abilities/fenwo_kill_stat_boost_ability.h"
#include "hero/abilities/flame_skorl_inferno_ability.h"
#include "hero/abilities/power_up_abilities.h"
#include "hero/ability_factory.h"
#include "hero/combatant.h"
#include "hero/health.h"

#include <memory>

namespace Quor::Combat {

namespace {

template <class Ability>
void Register(CombatAbilityType abilityType) {
    AbilityFactory::RegisterKind(abilityType, [](CombatAbilityType type, Combatant& combatant) {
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
    Register<ExplosiveDeathAbility>(Type::ExplosiveDeathShotgun);
    Register<ExplosiveDeathAbility>(Type::ExplosiveDeathChainGun);
    Register<DeathExplosionAbility>(Type::DeathExplosion);
    Register<ChainsawAbility>(Type::Chainsaw);
    Register<FenwoKillStatBoostAbility>(Type::FenwoKillRush);
    Register<FenwoKillStatBoostAbility>(Type::FenwoKillRage);
    Register<FlameSkorlInfernoAbility>(Type::FlameSkorlInferno);
}

}  // namespace Quor::Combat
