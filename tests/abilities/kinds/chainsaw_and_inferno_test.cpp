// The chainsaw ability runs the hero's chainsaw mode and nothing for anyone
// else; the inferno puts one responder on the hero's FlameSkorl launcher,
// whatever the ability's tier, takes it off again, and an enemy holding it
// is logged.

#include "kinds_fixture.h"

#include "combat/hit_responder_type.h"
#include "engine/log/log.h"
#include "weapons/launcher/flame_skorler_launcher.h"

#include <algorithm>

namespace KindsTesting {
namespace {

using Quor::Combat::HitResponderType;

using ChainsawAbilityTest = KindsArena;

// The mode brings invulnerability with it, and both must end together when the ability runs out.
TEST_F(ChainsawAbilityTest, TheHerosChainsawModeHoldsWhileTheAbilityDoes) {
    EnterArena();
    fighter->AddCombatAbility(CombatAbilityType::Chainsaw, 0.5f, false);
    EXPECT_TRUE(hero->IsChainsaw());
    EXPECT_TRUE(hero->IsInvulnerable());
    // 0.1 s past the ability's 0.5 s, so the end has surely been handled.
    RunFor(0.6);
    EXPECT_FALSE(hero->IsChainsaw());
    EXPECT_FALSE(hero->IsInvulnerable());
}

// The ability is still created and returned for an enemy; it is held in a suspended state instead
// of being refused.
TEST_F(ChainsawAbilityTest, AnEnemyHoldingItIsSuspendedAndTheHeroUntouched) {
    EnterArena();
    Quor::AI::EnemyController* enemy = SpawnDummy({4, 0, 10});
    Quor::Combat::BaseCombatAbility* chainsaw = enemy->GetCombatant()->AddCombatAbility(CombatAbilityType::Chainsaw, 0.0f, false);
    ASSERT_NE(chainsaw, nullptr);
    EXPECT_TRUE(chainsaw->AbilitySuspended());
    EXPECT_FALSE(hero->IsChainsaw());
}

using InfernoAbilityTest = KindsArena;

// Counts the inferno entries, duplicates included, so a second responder added by a second tier
// would show.
long InfernoCount(const Quor::Weapons::Launchers::FlameSkorlerLauncher& launcher) {
    return std::count(launcher.HitResponders().begin(), launcher.HitResponders().end(), HitResponderType::FlameSkorlInferno);
}

// With a launcher that starts at 0, the count reads 1 after two additions, still 1 after the first
// removal and 0 after the second: the responder goes with the last tier, not the first.
TEST_F(InfernoAbilityTest, OneResponderRidesOnTheFlameLauncherWhateverTheTierAndGoesOnRemoval) {
    EnterArena(true);
    // Also checks that the hero carries this kind of launcher; with another one the cast gives
    // null and the test stops.
    auto* launcher = dynamic_cast<Quor::Weapons::Launchers::FlameSkorlerLauncher*>(hero->GetLauncher());
    ASSERT_NE(launcher, nullptr);
    // Later counts are compared with this one, so the launcher need not start without inferno
    // responders.
    const long before = InfernoCount(*launcher);
    fighter->AddCombatAbility(CombatAbilityType::FlameSkorlInferno, 0.0f, false);
    fighter->AddCombatAbility(CombatAbilityType::FlameSkorlInferno, 0.0f, false);
    EXPECT_EQ(InfernoCount(*launcher), before + 1);
    EXPECT_TRUE(fighter->HitResponders().empty());  // the launcher's own list, not the hero's
    fighter->RemoveCombatAbility(CombatAbilityType::FlameSkorlInferno);
    EXPECT_EQ(InfernoCount(*launcher), before + 1);
    fighter->RemoveCombatAbility(CombatAbilityType::FlameSkorlInferno);
    EXPECT_EQ(InfernoCount(*launcher), before);
}

TEST_F(InfernoAbilityTest, AnEnemyHoldingItIsLoggedAndChangesNoLauncher) {
    EnterArena(true);
    auto* launcher = dynamic_cast<Quor::Weapons::Launchers::FlameSkorlerLauncher*>(hero->GetLauncher());
    ASSERT_NE(launcher, nullptr);
    const long before = InfernoCount(*launcher);
    Quor::AI::EnemyController* enemy = SpawnDummy({4, 0, 10});
    enemy->GetCombatant()->AddCombatAbility(CombatAbilityType::FlameSkorlInferno, 0.0f, false);
    // The message must name the enemy's own object, so rewording the log in the ability means
    // changing this text too.
    EXPECT_TRUE(Logged(Engine::Log::Level::Error,
                       "FlameSkorlAreaInferno should only be applied to the Brakk, trying to add to " +
                           enemy->GetGameObject().Name()));
    // The launcher watched is the hero's: an enemy's ability must not reach across to it.
    EXPECT_EQ(InfernoCount(*launcher), before);
}

}  // namespace
}  // namespace KindsTesting
