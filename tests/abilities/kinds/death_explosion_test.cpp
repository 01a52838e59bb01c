// The death explosion in the arena: plasma hits on a dummy of maximum health
// 100 charge it; hits close enough together (within the 0.15 s reset) that
// take 75 or more since the chain began blow it up, hits further apart
// restart the chain every time. A staggered dummy is spared and its tracker
// dropped at the next plasma hit; a chain shows at most ten charge visuals.

#include "kinds_fixture.h"

#include "abilities/kinds/death_explosion_ability.h"
#include "abilities/kinds/death_explosion_tracker.h"

namespace KindsTesting {
namespace {

using Quor::Combat::DeathExplosionAbility;
using Quor::Combat::DeathExplosionTracker;

class DeathExplosionTest : public KindsArena {
protected:
    void SetUpChain() {
        EnterArena();
        ability = Gain<DeathExplosionAbility>(*fighter, CombatAbilityType::DeathExplosion);
        ASSERT_NE(ability, nullptr);
        // A splash that shows on the neighbour, whatever the rifle's own.
        fighter->IncreaseCombatAttribute(CombatantAttributes::SplashDamage, CombatantAttributeModType::Flat, 30.0f);
        target = SpawnDummy({6, 0, 10});
        neighbour = SpawnDummy({7, 0, 10});
        target->GetCombatant()->IncreaseCombatAttribute(CombatantAttributes::MaxHealth, CombatantAttributeModType::Flat,
                                                        100.0f);
        Step();
        alive = target;
    }
    // One plasma-charged hit of the damage, then the given seconds.
    void Charge(int damage, double thenWait) {
        if (Quor::AI::EnemyController* enemy = alive.Get()) {
            Hit(*enemy, damage);
            Quor::GameplayEvents::PlasmaChargeHitIncreased(enemy->GetCombatant());
        }
        if (thenWait > 0.0) RunFor(thenWait);
    }
    int NeighbourHealth() const { return neighbour->GetHealth()->CurrentHealth(); }

    DeathExplosionAbility* ability = nullptr;
    Quor::AI::EnemyController* target = nullptr;
    Quor::AI::EnemyController* neighbour = nullptr;
    Engine::Ref<Quor::AI::EnemyController> alive;
};

TEST_F(DeathExplosionTest, HitsATenthApartExplodeOnTheFirstHitSeventyFiveBelowTheChainsStart) {
    SetUpChain();
    EXPECT_EQ(fighter->HitResponders().size(), 1u);
    for (int hit = 1; hit <= 8; ++hit) Charge(10, 0.1);  // 90 at the chain's first hit, 20 after the eighth
    ASSERT_TRUE(alive);
    EXPECT_EQ(target->GetHealth()->CurrentHealth(), 20);
    EXPECT_EQ(NeighbourHealth(), 100);
    Charge(10, 0.0);  // 80 below the chain's start
    EXPECT_EQ(deaths.size(), 1u);
    EXPECT_LT(NeighbourHealth(), 100);
    Step();
    EXPECT_FALSE(alive);
}

TEST_F(DeathExplosionTest, HitsAFifthApartRestartTheChainEveryTime) {
    SetUpChain();
    for (int hit = 1; hit <= 9; ++hit) Charge(10, 0.2);
    ASSERT_TRUE(alive);
    EXPECT_EQ(target->GetHealth()->CurrentHealth(), 10);
    EXPECT_EQ(NeighbourHealth(), 100);
    EXPECT_TRUE(deaths.empty());
}

TEST_F(DeathExplosionTest, AStaggeredTargetIsSparedAndItsTrackerDroppedAtTheNextHitWhileItsChecksWait) {
    SetUpChain();
    for (int hit = 1; hit <= 5; ++hit) Charge(10, 0.02);
    target->InstantStagger();  // the finisher window empties the health
    Charge(0, 0.0);            // the threshold is reached while staggered
    ASSERT_TRUE(alive);
    EXPECT_EQ(NeighbourHealth(), 100);
    ASSERT_EQ(ability->Trackers().size(), 1u);
    std::weak_ptr<DeathExplosionTracker> spared = ability->Trackers().front();
    EXPECT_TRUE(spared.lock()->ShouldRemove());
    EXPECT_EQ(spared.lock()->EffectCount(), 0);

    Charge(0, 0.0);  // a new chain starts from here
    EXPECT_TRUE(spared.expired());
    spared.reset();  // its memory goes too, so a check that reached it would read freed memory
    ASSERT_EQ(ability->Trackers().size(), 1u);
    EXPECT_EQ(ability->Trackers().front()->InitialHealth(), 0);
    RunFor(0.3);  // the dropped tracker's checks wake and find nothing
    EXPECT_EQ(NeighbourHealth(), 100);
}

TEST_F(DeathExplosionTest, AChainShowsNoEleventhChargeVisualAndTheyClearWhenNoHitFollows) {
    SetUpChain();
    for (int hit = 1; hit <= 12; ++hit) Charge(1, 0.02);
    ASSERT_EQ(ability->Trackers().size(), 1u);
    EXPECT_EQ(ability->Trackers().front()->EffectCount(), DeathExplosionTracker::EffectLimit);
    EXPECT_EQ(ChildrenNamed(target->GetGameObject(), "DeathExplosionBuildUp(Clone)"), 10);
    RunFor(0.2);
    EXPECT_EQ(ability->Trackers().front()->EffectCount(), 0);
    EXPECT_EQ(ChildrenNamed(target->GetGameObject(), "DeathExplosionBuildUp(Clone)"), 0);
}

TEST_F(DeathExplosionTest, WithoutAHeroNothingExplodesButTheTrackerIsStillDropped) {
    SetUpChain();
    for (int hit = 1; hit <= 8; ++hit) Charge(10, 0.02);
    gameplay->DestroyPlayer();
    Charge(10, 0.0);
    ASSERT_TRUE(alive);
    EXPECT_EQ(NeighbourHealth(), 100);
    ASSERT_EQ(ability->Trackers().size(), 1u);
    EXPECT_TRUE(ability->Trackers().front()->ShouldRemove());
}

TEST_F(DeathExplosionTest, RemovalTakesTheResponderAndTheVisualsAndEndsTheCharging) {
    SetUpChain();
    Charge(1, 0.02);
    Charge(1, 0.02);
    EXPECT_EQ(ChildrenNamed(target->GetGameObject(), "DeathExplosionBuildUp(Clone)"), 2);
    fighter->RemoveCombatAbility(CombatAbilityType::DeathExplosion);
    EXPECT_TRUE(fighter->HitResponders().empty());
    Step();
    EXPECT_EQ(ChildrenNamed(target->GetGameObject(), "DeathExplosionBuildUp(Clone)"), 0);
    for (int hit = 1; hit <= 9; ++hit) Charge(10, 0.02);  // no listener any more
    EXPECT_EQ(NeighbourHealth(), 100);
}

}  // namespace
}  // namespace KindsTesting
