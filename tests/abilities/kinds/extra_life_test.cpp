// Extra life in the arena: a lethal hit leaves the hero at 0 for one frame
// with its death held back, then it is healed in full, invulnerable for the
// revive time and the tier is used up; the revive is reported as an extra
// life. Two tiers survive two depletions.

#include "kinds_fixture.h"

#include "services/analytics/gameplay_analytics.h"

namespace KindsTesting {
namespace {

using Quor::Analytics::ReviveType;

class ExtraLifeTest : public KindsArena {
protected:
    void Watch() {
        events.push_back(Quor::GameplayEvents::PlayerRevive.Subscribe([this](ReviveType type) { revives.push_back(type); }));
        dying = hero->GetHealth()->Dying.Subscribe([this](Quor::Combat::Health&) { ++dyingCount; });
    }
    void LethalHit() { hero->GetHealth()->TakeDamage(1'000'000, Quor::Combat::DamageSource::Enemy); }

    std::vector<ReviveType> revives;
    Engine::Subscription dying;
    int dyingCount = 0;
};

TEST_F(ExtraLifeTest, ALethalHitIsHeldOneFrameThenHealedWithTwoSecondsOfInvulnerabilityAndTheNextKills) {
    EnterArena();
    Watch();
    fighter->AddCombatAbility(CombatAbilityType::ExtraLife, 0.0f, false);
    Quor::Combat::Health& health = *hero->GetHealth();

    LethalHit();
    EXPECT_EQ(health.CurrentHealth(), 0);
    EXPECT_EQ(health.DeathLockCount(), 1u);
    EXPECT_EQ(revives, std::vector<ReviveType>{ReviveType::ExtraLife});
    EXPECT_EQ(dyingCount, 0);

    Step();
    EXPECT_EQ(health.CurrentHealth(), health.MaxHealth());
    EXPECT_EQ(health.DeathLockCount(), 0u);
    EXPECT_EQ(dyingCount, 0);
    EXPECT_TRUE(health.IsInvulnerable());
    EXPECT_EQ(fighter->GetAbilityCount(CombatAbilityType::ExtraLife, false), 0);
    EXPECT_EQ(fighter->GetAbilityCount(CombatAbilityType::Invulnerable, false), 1);

    RunFor(1.9);
    LethalHit();
    EXPECT_EQ(health.CurrentHealth(), health.MaxHealth());  // still covered
    RunFor(0.2);
    EXPECT_FALSE(health.IsInvulnerable());
    LethalHit();
    EXPECT_EQ(health.CurrentHealth(), 0);
    EXPECT_EQ(dyingCount, 1);
    EXPECT_EQ(revives.size(), 1u);
}

TEST_F(ExtraLifeTest, TwoTiersSurviveTwoDepletions) {
    EnterArena();
    Watch();
    fighter->AddCombatAbility(CombatAbilityType::ExtraLife, 0.0f, false);
    fighter->AddCombatAbility(CombatAbilityType::ExtraLife, 0.0f, false);
    Quor::Combat::Health& health = *hero->GetHealth();
    for (int depletion = 0; depletion < 2; ++depletion) {
        LethalHit();
        Step();
        EXPECT_EQ(health.CurrentHealth(), health.MaxHealth());
        RunFor(2.1);  // past the revive's invulnerability
    }
    EXPECT_EQ(fighter->GetAbilityCount(CombatAbilityType::ExtraLife, false), 0);
    EXPECT_EQ(revives.size(), 2u);
    LethalHit();
    EXPECT_EQ(dyingCount, 1);
}

TEST_F(ExtraLifeTest, AnOwnerGoneDuringTheWaitEndsTheReviveQuietly) {
    EnterArena();
    Quor::AI::EnemyController* enemy = SpawnDummy({4, 0, 10});
    enemy->GetCombatant()->AddCombatAbility(CombatAbilityType::ExtraLife, 0.0f, false);
    Step();  // the dummy's health is set up at the end of its first frame
    Hit(*enemy, 1000);
    EXPECT_EQ(enemy->GetHealth()->DeathLockCount(), 1u);
    const std::size_t deathsBefore = deaths.size();
    Engine::DestroyImmediate(enemy->GetGameObject());
    Step(3);  // the routine went with its owner; nothing is reached
    EXPECT_EQ(deaths.size(), deathsBefore);
    EXPECT_EQ(fighter->GetAbilityCount(CombatAbilityType::Invulnerable, false), 0);
}

}  // namespace
}  // namespace KindsTesting
