// The core content installs the makers of the kinds that live above the
// combat model: each of the twelve kinds comes out of the factory as its own
// class, and the neighbouring kinds stay the factory's own.

#include "kinds_fixture.h"

#include "abilities/kinds/chainsaw_ability.h"
#include "abilities/kinds/death_explosion_ability.h"
#include "abilities/kinds/explosive_death_ability.h"
#include "abilities/kinds/extra_life_ability.h"
#include "abilities/kinds/fenwo_kill_stat_boost_ability.h"
#include "abilities/kinds/flame_skorl_inferno_ability.h"
#include "abilities/kinds/power_up_abilities.h"
#include "abilities/kinds/ability_kinds.h"
#include "combat/ability_factory.h"

#include "core/i_poolable_object.h"
#include "gameplay/ability_config.h"

#include <functional>
#include <string>

namespace KindsTesting {
namespace {

using namespace Quor::Combat;

// One row of the table below: the type asked of the factory and the check that the result has the
// expected class. The name ends up in the test's own name, so it must be unique and hold only
// letters, digits or underscores.
struct KindCase {
    const char* name;
    CombatAbilityType type;
    std::function<bool(const BaseCombatAbility&)> isItsClass;
};

// Builds the class check for T. The cast works on a pointer, so a wrong class gives null and a
// plain false instead of an exception; a class derived from T would pass as well.
template <class T>
std::function<bool(const BaseCombatAbility&)> Is() {
    return [](const BaseCombatAbility& ability) { return dynamic_cast<const T*>(&ability) != nullptr; };
}

// KindsArena is already a test fixture, so only the parameter interface is added; TestWithParam
// would bring in a second Test base.
class AbilityKindsTest : public KindsArena, public ::testing::WithParamInterface<KindCase> {};

TEST_P(AbilityKindsTest, TheFactoryMakesTheKindsOwnClass) {
    EnterArena();
    // A type without a maker ends the test here, so it is told apart from a maker that builds the
    // wrong class.
    ASSERT_TRUE(AbilityFactory::HasRegisteredKind(GetParam().type));
    std::unique_ptr<BaseCombatAbility> made = AbilityFactory::Create(GetParam().type, *fighter);
    ASSERT_NE(made, nullptr);
    EXPECT_TRUE(GetParam().isItsClass(*made));
    // Needed beside the class check where one class serves two types: an ExplosiveDeathAbility
    // passes that check for the shotgun and the chain gun alike, and only its type shows which was
    // made.
    EXPECT_EQ(made->Type(), GetParam().type);
    // The ability came straight from the factory and was not added to the fighter, so the test
    // disposes of it itself before the pointer frees it.
    made->Dispose();
}

// Twelve rows but ten classes, as ExplosiveDeathAbility and FenwoKillStatBoostAbility each appear
// twice. The lambda replaces the numeric suffix with the row's name, so a failure reads as Berserk
// and not as 1.
INSTANTIATE_TEST_SUITE_P(
    Kinds, AbilityKindsTest,
    ::testing::Values(KindCase{"Invulnerable", CombatAbilityType::Invulnerable, Is<InvulnerableAbility>()},
                      KindCase{"Berserk", CombatAbilityType::Berserk, Is<BerserkAbility>()},
                      KindCase{"Trebmor", CombatAbilityType::Trebmor, Is<TrebmorAbility>()},
                      KindCase{"Haste", CombatAbilityType::Haste, Is<HasteAbility>()},
                      KindCase{"ExtraLife", CombatAbilityType::ExtraLife, Is<ExtraLifeAbility>()},
                      KindCase{"ExplosiveDeathShotgun", CombatAbilityType::ExplosiveDeathShotgun, Is<ExplosiveDeathAbility>()},
                      KindCase{"DeathExplosion", CombatAbilityType::DeathExplosion, Is<DeathExplosionAbility>()},
                      KindCase{"ExplosiveDeathChainGun", CombatAbilityType::ExplosiveDeathChainGun, Is<ExplosiveDeathAbility>()},
                      KindCase{"Chainsaw", CombatAbilityType::Chainsaw, Is<ChainsawAbility>()},
                      KindCase{"FenwoKillRush", CombatAbilityType::FenwoKillRush, Is<FenwoKillStatBoostAbility>()},
                      KindCase{"FenwoKillRage", CombatAbilityType::FenwoKillRage, Is<FenwoKillStatBoostAbility>()},
                      KindCase{"FlameSkorlInferno", CombatAbilityType::FlameSkorlInferno, Is<FlameSkorlInfernoAbility>()}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(AbilityKindsRegistration, OnlyTheTwelveKindsAreInstalled) {
    // No arena is entered here, so the test registers the kinds itself; otherwise, run alone, it
    // would pass with nothing installed.
    Quor::Combat::RegisterAbilityKinds();
    // A sample of four neighbouring types, not the whole enum. The number is printed because the
    // loop shares one expectation.
    for (CombatAbilityType type : {CombatAbilityType::DamageBoost, CombatAbilityType::FenwoKillKnockback,
                                   CombatAbilityType::FlameSkorlDamageBoost, CombatAbilityType::SideShotShotgun})
        EXPECT_FALSE(AbilityFactory::HasRegisteredKind(type)) << static_cast<int>(type);
}

}  // namespace
}  // namespace KindsTesting

namespace KindsTesting {
namespace {

using AuthoredKindsTuningTest = KindsArena;

// The two blasts are leased from the pool, so their templates must hand themselves back.
TEST_F(AuthoredKindsTuningTest, TheLeasedBlastsArePoolableAndTheRunningEffectsAreSet) {
    EnterArena();
    const Quor::AbilityConfig& tuning = *gameplay->GetAbilityConfig();
    for (const Engine::TemplateRef* blast : {&tuning.explosiveDeathVfxPrefab, &tuning.deathExplosionPlasmaVfxPrefab}) {
        ASSERT_TRUE(*blast);
        // The component is looked up on a live copy, so the template has to be instantiated first.
        Engine::GameObject* copy = Engine::Instantiate(*blast);
        ASSERT_NE(copy, nullptr);
        EXPECT_NE(copy->GetComponent<Quor::Utils::IPoolableObject>(), nullptr) << copy->Name();
    }
    // These are only required to be set; unlike the blasts, they are not asked for a poolable
    // component.
    for (const Engine::TemplateRef* effect : {&tuning.invulnerablePlayerEffectPrefab, &tuning.berserkPlayerEffectPrefab,
                                              &tuning.trebmorPlayerEffectPrefab, &tuning.hastePlayerEffectPrefab,
                                              &tuning.deathExplosionBuildUpVfxPrefab})
        EXPECT_TRUE(*effect);
    EXPECT_TRUE(tuning.extraLifeConsumedSfx.IsSet());
}

}  // namespace
}  // namespace KindsTesting
