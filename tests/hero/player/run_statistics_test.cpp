// The run statistics in the testbed arena: the scene's GameplayAnalytics fed
// by the event hub and, through the in-run reader, by the hero's and the
// dummies' own notices. Also the run's ability offering the flow makes for
// the hero, with the weapon abilities read from the authored templates.

#include "hero_fixture.h"

#include "abilities/offering/ability_offering_source.h"
#include "abilities/offering/ability_selector.h"
#include "abilities/offering/weapon_ability_compatibility.h"
#include "combat/combat_damage.h"
#include "combat/health.h"
#include "combat/i_combat_enemy.h"
#include "combat/invulnerability_sources.h"
#include "core/gameplay_events.h"
#include "enemies/enemy_controller.h"
#include "server/gear/player_weapon_item.h"
#include "server/inventory/inventory.h"
#include "services/analytics/gameplay_analytics.h"

namespace HeroTesting {
namespace {

using Quor::Analytics::GameplayAnalytics;
using Quor::Combat::CombatAbilityType;
using Quor::Combat::CombatDamage;
using Quor::Combat::DamageModifier;
using Quor::Combat::DamageSource;
using Quor::Combat::DamageType;
using ReviveType = GameplayAnalytics::ReviveType;
using WeaponStats = GameplayAnalytics::WeaponStats;

class RunStatisticsTest : public ArenaFixture {
protected:
    void SetUp() override {
        ArenaFixture::SetUp();
        EnterArena(true);
        analytics = GameplayController::Instance()->GetComponent<GameplayAnalytics>();
        ASSERT_NE(analytics, nullptr);
        GameplayController* gameplay = GameplayController::Instance();
        ASSERT_EQ(gameplay->CombatEnemyCount(), 2u);
        for (std::size_t i = 0; i < 2; ++i) dummies[i] = gameplay->CombatEnemyAt(i)->GetHealth();
    }
    static void Hit(Quor::Combat::Health& health, int damage, DamageSource source,
                    DamageModifier modifiers = DamageModifier::None) {
        CombatDamage hit(damage, DamageType::None, source, modifiers, 0, 3);
        health.TakeDamage(hit);
    }
    // The testbed's dummies ignore every hit (so the hero's own fire never
    // kills them); a strike makes one mortal for its one hit.
    void Strike(std::size_t dummy, int damage, DamageSource source) {
        Quor::Combat::Health& health = *Dummy(dummy);
        health.SetInvulnerability(false, Quor::Combat::InvulnerabilitySources::TestBed);
        Hit(health, damage, source);
        health.SetInvulnerability(true, Quor::Combat::InvulnerabilitySources::TestBed);
    }
    void Kill(std::size_t dummy, DamageSource source) {
        Strike(dummy, Dummy(dummy)->CurrentHealth() + Dummy(dummy)->CurrentArmor() + 1000, source);
        Frames(2, Engine::Time::FixedDeltaTime());
        EXPECT_EQ(Dummy(dummy), nullptr) << "the dummy died";
    }
    Quor::Combat::Health* Dummy(std::size_t index) const { return dummies[index].Get(); }

    static Quor::AI::EnemyController* Enemy(std::size_t index) {
        return GameplayController::Instance()->CombatEnemyAt(index)->EnemyObject().GetComponent<Quor::AI::EnemyController>();
    }

    GameplayAnalytics* analytics = nullptr;
    Engine::Ref<Quor::Combat::Health> dummies[2];
};

TEST_F(RunStatisticsTest, DamageDealtCountsOnlyTheHerosHitsAndDamageTakenCountsEveryHitButADodge) {
    Strike(0, 7, DamageSource::Player);
    Strike(0, 5, DamageSource::Enemy);        // one enemy hitting another
    Strike(1, 6, DamageSource::Environment);  // the room hitting an enemy
    Strike(1, 2, DamageSource::Player);
    Hit(*Dummy(1), 40, DamageSource::Player);  // ignored by the invulnerable dummy
    EXPECT_EQ(analytics->damageDealt, 9);

    Hit(*hero->GetHealth(), 4, DamageSource::Enemy);
    Hit(*hero->GetHealth(), 3, DamageSource::Environment);
    Hit(*hero->GetHealth(), 50, DamageSource::Enemy, DamageModifier::HasDodged);
    EXPECT_EQ(analytics->damageTaken, 7);
}

TEST_F(RunStatisticsTest, AKillByTheHeroCountsForTheActiveWeaponAndEndsTheDummysNotices) {
    const int dealtBefore = analytics->damageDealt;
    Kill(0, DamageSource::Player);
    EXPECT_EQ(analytics->enemyKills, 1);
    EXPECT_EQ(analytics->weaponStats.primaryWeaponKills, 1);
    EXPECT_GT(analytics->damageDealt, dealtBefore);  // the killing blow counts as dealt


    // With the shotgun in hand the next kill counts for the secondary weapon.
    hero->SwapWeapon();
    RunFor(1.0);
    ASSERT_EQ(hero->ActiveWeapon(), hero->SecondaryWeapon());
    Kill(1, DamageSource::Player);
    EXPECT_EQ(analytics->enemyKills, 2);
    EXPECT_EQ(analytics->weaponStats.primaryWeaponKills, 1);
    EXPECT_EQ(analytics->weaponStats.secondaryWeaponKills, 1);
}

TEST_F(RunStatisticsTest, AKillByAnythingButTheHeroIsNoKillOfTheHero) {
    Kill(0, DamageSource::Environment);
    EXPECT_EQ(analytics->enemyKills, 0);
    EXPECT_EQ(analytics->weaponStats.primaryWeaponKills + analytics->weaponStats.secondaryWeaponKills, 0);
}

TEST_F(RunStatisticsTest, SwapsAndShotsCountPerWeapon) {
    const WeaponStats before = analytics->weaponStats;
    RunFor(1.0);  // standing still the hero fires at a dummy
    EXPECT_GT(analytics->weaponStats.primaryWeaponFiredCount, before.primaryWeaponFiredCount);
    hero->SwapWeapon();
    RunFor(1.0);
    EXPECT_EQ(analytics->weaponStats.secondaryWeaponSwapCount, before.secondaryWeaponSwapCount + 1);
    EXPECT_GT(analytics->weaponStats.secondaryWeaponFiredCount, before.secondaryWeaponFiredCount);
    // The same hero handed over again is not watched twice.
    const int swapsToPrimary = analytics->weaponStats.primaryWeaponSwapCount;
    Quor::GameplayEvents::SpawnPlayer(hero);
    hero->SwappedToPrimaryWeapon.Raise();
    EXPECT_EQ(analytics->weaponStats.primaryWeaponSwapCount, swapsToPrimary + 1);
}

TEST_F(RunStatisticsTest, AHeroHandedOverAgainFromInsideItsOwnShotNoticeCountsEachShotOnce) {
    bool handedOver = false;
    auto reenter = hero->FiredPrimaryWeapon.Subscribe([&] {
        if (handedOver) return;
        handedOver = true;
        Quor::GameplayEvents::SpawnPlayer(hero);  // the statistics re-subscribe during this very raise
    });
    const int fired = analytics->weaponStats.primaryWeaponFiredCount;
    hero->FiredPrimaryWeapon.Raise();
    hero->FiredPrimaryWeapon.Raise();
    EXPECT_EQ(analytics->weaponStats.primaryWeaponFiredCount, fired + 2);
}

TEST_F(RunStatisticsTest, RevivesAndFinisherKillsComeFromTheHub) {
    for (ReviveType type : {ReviveType::ExtraLife, ReviveType::None, ReviveType::Paid})
        Quor::GameplayEvents::PlayerRevived(type);
    EXPECT_EQ(analytics->revives, (std::vector<ReviveType>{ReviveType::ExtraLife, ReviveType::Paid}));

    // A finisher counts when the hero dealt the final blow.
    auto* first = Enemy(0);
    auto* second = Enemy(1);
    Strike(0, Dummy(0)->CurrentHealth() + Dummy(0)->CurrentArmor() + 1000, DamageSource::Player);
    Strike(1, Dummy(1)->CurrentHealth() + Dummy(1)->CurrentArmor() + 1000, DamageSource::Environment);
    Quor::GameplayEvents::FinishFenwoKill(first);
    Quor::GameplayEvents::FinishFenwoKill(second);
    Quor::GameplayEvents::FinishFenwoKill(nullptr);
    EXPECT_EQ(analytics->fenwoKills, 1);
}

TEST_F(RunStatisticsTest, TheRunClockRunsFromTheFirstFightExceptWhilePausedUntilVictory) {
    RunFor(0.5);
    EXPECT_FLOAT_EQ(analytics->runTime, 0.0f);
    Quor::GameplayEvents::FightBegin();
    RunFor(1.0);
    EXPECT_NEAR(analytics->runTime, 1.0f, 0.03f);
    GameplayController::Instance()->StartGameplayTransition(Quor::GameplayTransition::ToPaused);
    Frames(30, Engine::Time::FixedDeltaTime());
    EXPECT_NEAR(analytics->runTime, 1.0f, 0.03f);
    // Paused is paused, even while something runs the physics steps on.
    Engine::Time::SetTimeScale(1.0);
    RunFor(0.5);
    EXPECT_NEAR(analytics->runTime, 1.0f, 0.03f);
    GameplayController::Instance()->StartGameplayTransition(Quor::GameplayTransition::ToActive);
    RunFor(0.5);
    EXPECT_NEAR(analytics->runTime, 1.5f, 0.05f);
    Quor::GameplayEvents::Victory();
    const float atVictory = analytics->runTime;
    RunFor(0.5);
    EXPECT_FLOAT_EQ(analytics->runTime, atVictory);
    EXPECT_FALSE(analytics->MeasuringRunTime());
}

TEST_F(RunStatisticsTest, TheHerosFinalDeathStopsTheClockAndItsNotices) {
    Quor::GameplayEvents::FightBegin();
    RunFor(0.2);
    Quor::GameplayEvents::PlayerDeath(DamageSource::Enemy);
    const float atDeath = analytics->runTime;
    const WeaponStats atDeathStats = analytics->weaponStats;
    Hit(*hero->GetHealth(), 4, DamageSource::Enemy);
    hero->FiredPrimaryWeapon.Raise();
    hero->SwappedToSecondaryWeapon.Raise();
    RunFor(0.2);
    EXPECT_EQ(analytics->damageTaken, 0);
    EXPECT_EQ(analytics->weaponStats, atDeathStats);
    EXPECT_FLOAT_EQ(analytics->runTime, atDeath);
}

// --- The run's ability offering ---------------------------------------------------

TEST_F(RunStatisticsTest, TheFlowMakesAnOfferingForTheHeroAndAWeaponAcceptsItsAuthoredAbilities) {
    GameplayController* gameplay = GameplayController::Instance();
    Quor::AbilitySelector* selector = gameplay->GetAbilitySelector();
    ASSERT_NE(selector, nullptr);
    // No game controller, so no selected chapter: no pools, draws give None.
    EXPECT_TRUE(selector->StarterAbilityPool().empty());
    EXPECT_EQ(selector->GetValidAngelAbility(), CombatAbilityType::None);
    // Each hero gets a new offering.
    gameplay->SetPlayer(hero, true);
    EXPECT_NE(gameplay->GetAbilitySelector(), selector);

    const auto weapons = loadout->CurrentInventory()->EquippedWeapons();
    ASSERT_EQ(weapons.size(), 2u);
    const auto shotgun = Quor::WeaponCompatibleAbilities(*weapons[1]);
    EXPECT_EQ(shotgun.front(), CombatAbilityType::SideShotShotgun);
    EXPECT_NE(std::find(shotgun.begin(), shotgun.end(), CombatAbilityType::MultiShotShotgun), shotgun.end());
    EXPECT_EQ(std::find(shotgun.begin(), shotgun.end(), CombatAbilityType::FrontShotAssaultRifle), shotgun.end());
    // The copy read for it is gone at once.
    EXPECT_EQ(Engine::GameObject::Find("WeaponAbilityCheck"), nullptr);
}

// The game around the run as the offering reads it: chapters 1 and 2, the
// chosen one, and the loadout's weapons (the rifle and the shotgun).
class TestOfferingSource final : public Quor::IAbilityOfferingSource {
public:
    explicit TestOfferingSource(TestLoadout& loadout) : loadout(loadout) {}
    std::optional<int> SelectedChapterId() const override { return selected; }
    std::vector<int> ChapterIds() const override { return {1, 2}; }
    std::vector<std::shared_ptr<Quor::Weapons::PlayerWeaponItem>> EquippedWeapons() const override {
        return loadout.CurrentInventory()->EquippedWeapons();
    }
    std::optional<int> selected;

private:
    TestLoadout& loadout;
};

TEST_F(RunStatisticsTest, TheOfferingBuildsFromTheScenesChapterListsAndDropsWeaponAbilitiesNoEquippedWeaponTakes) {
    TestOfferingSource source(*loadout);
    Quor::IAbilityOfferingSource::Install(&source);
    GameplayController* gameplay = GameplayController::Instance();
    using T = CombatAbilityType;
    const auto kinds = [](const Quor::AbilitySelector::Pool& pool) {
        std::vector<T> types;
        for (const auto& entry : pool) types.push_back(entry.ability);
        return types;
    };
    // The authored lists: chapter 1's hero rows come first in row order (the
    // chainsaw row weighs nothing), then the weapon rows the rifle or the
    // shotgun takes (the chain gun's BounceChaingun goes); chapter 2 adds its
    // hero rows and the rifle's PierceAssaultRifle (the plasma rifle's goes).
    const std::vector<T> heroRows = {T::RearShot,      T::DamageBoost,          T::AttackSpeedBoost,
                                     T::MaxHealthIncrease, T::HealthPlus,     T::DamageBoostMinor,
                                     T::AttackSpeedBoostMinor, T::Headshot,   T::CritMaster};
    const std::vector<T> weaponRows = {T::SideShotShotgun, T::DiagonalShotAssaultRifle, T::FrontShotAssaultRifle,
                                       T::FrontShotShotgun};
    std::vector<T> chapterOne = heroRows;
    chapterOne.insert(chapterOne.end(), weaponRows.begin(), weaponRows.end());
    std::vector<T> chapterTwo = heroRows;
    chapterTwo.insert(chapterTwo.end(), {T::DamagePlus, T::AttackSpeedPlus, T::CritPlus, T::IncreaseRange});
    chapterTwo.insert(chapterTwo.end(), weaponRows.begin(), weaponRows.end());
    chapterTwo.push_back(T::PierceAssaultRifle);
    const struct {
        std::optional<int> selected;
        std::vector<T> levelUp;
    } cases[] = {
        {1, chapterOne},
        {2, chapterTwo},
        {std::nullopt, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.selected.value_or(-1));
        source.selected = c.selected;
        gameplay->SetPlayer(hero, true);
        ASSERT_NE(gameplay->GetAbilitySelector(), nullptr);
        EXPECT_EQ(kinds(gameplay->GetAbilitySelector()->LevelUpPool()), c.levelUp);
    }
}

}  // namespace
}  // namespace HeroTesting
