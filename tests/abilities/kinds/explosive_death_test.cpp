// Explosive death in the arena: every enemy death splashes its neighbours
// with four times the owner's weapon damage, so 20 dummies packed 1 m apart
// all go from one kill, each dying once with one death notice. Without a
// gun in hand the owner's deaths deal nothing.

#include "kinds_fixture.h"

#include "weapons/weapon/weapon.h"

#include <algorithm>
#include <set>

namespace KindsTesting {
namespace {

class ExplosiveDeathTest : public KindsArena {
protected:
    std::vector<Engine::Ref<Quor::AI::EnemyController>> SpawnPack(int columns, int rows) {
        std::vector<Engine::Ref<Quor::AI::EnemyController>> pack;
        for (int z = 0; z < rows; ++z)
            for (int x = 0; x < columns; ++x)
                pack.emplace_back(SpawnDummy({4.0f + static_cast<float>(x), 0.0f, 9.0f + static_cast<float>(z)}));
        Step();
        return pack;
    }
};

TEST_F(ExplosiveDeathTest, OneKillChainsThroughTwentyPackedDummiesKillingEachOnce) {
    EnterArena();
    // Enough weapon damage that one splash fells a dummy.
    fighter->IncreaseCombatAttribute(CombatantAttributes::Damage, CombatantAttributeModType::Flat, 100.0f);
    fighter->AddCombatAbility(CombatAbilityType::ExplosiveDeathShotgun, 0.0f, false);
    auto pack = SpawnPack(5, 4);
    const auto* weapon = dynamic_cast<const Quor::Weapons::Weapon*>(fighter->CurrentWeapon());
    ASSERT_NE(weapon, nullptr);
    ASSERT_GE(4 * weapon->Damage(), 100);

    Hit(*pack.front(), 1000);
    EXPECT_EQ(deaths.size(), 20u);
    EXPECT_EQ(std::set<Quor::AI::EnemyController*>(deaths.begin(), deaths.end()).size(), 20u);
    EXPECT_EQ(gameplay->CombatEnemyCount(), 0u);
    Step();
    EXPECT_TRUE(std::none_of(pack.begin(), pack.end(), [](const auto& enemy) { return bool(enemy); }));
}

TEST_F(ExplosiveDeathTest, TheSplashReachesOnlyTheRadiusAndItsDamageIsFourWeaponHits) {
    EnterArena();
    fighter->AddCombatAbility(CombatAbilityType::ExplosiveDeathChainGun, 0.0f, false);
    Quor::AI::EnemyController* victim = SpawnDummy({4, 0, 10});
    Quor::AI::EnemyController* near = SpawnDummy({5.5f, 0, 10});
    Quor::AI::EnemyController* far = SpawnDummy({6.5f, 0, 10});
    Step();
    const auto* weapon = dynamic_cast<const Quor::Weapons::Weapon*>(fighter->CurrentWeapon());
    ASSERT_NE(weapon, nullptr);
    const int splash = 4 * weapon->Damage();
    ASSERT_LT(splash, 100);  // the neighbour survives to be read
    Hit(*victim, 1000);
    EXPECT_EQ(near->GetHealth()->CurrentHealth(), 100 - splash);
    EXPECT_EQ(far->GetHealth()->CurrentHealth(), 100);
}

TEST_F(ExplosiveDeathTest, AnOwnerWithoutAWeaponDealsNothingAndRemovalEndsTheListening) {
    EnterArena();
    Quor::AI::EnemyController* holder = SpawnDummy({10, 0, 12});
    holder->GetCombatant()->AddCombatAbility(CombatAbilityType::ExplosiveDeathShotgun, 0.0f, false);
    Quor::AI::EnemyController* victim = SpawnDummy({4, 0, 10});
    Quor::AI::EnemyController* near = SpawnDummy({5, 0, 10});
    Step();
    Hit(*victim, 1000);
    EXPECT_EQ(near->GetHealth()->CurrentHealth(), 100);

    fighter->AddCombatAbility(CombatAbilityType::ExplosiveDeathShotgun, 0.0f, false);
    fighter->RemoveCombatAbility(CombatAbilityType::ExplosiveDeathShotgun);
    Quor::AI::EnemyController* second = SpawnDummy({6, 0, 10});
    Step();
    Hit(*second, 1000);
    EXPECT_EQ(near->GetHealth()->CurrentHealth(), 100);
}

}  // namespace
}  // namespace KindsTesting
