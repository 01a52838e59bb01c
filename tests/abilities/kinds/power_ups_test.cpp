// The four timed power-ups in the arena: each shows its running effect and
// plays its loop on a named child of its owner for as long as it holds, and
// does its own action: the hero's Powerup invulnerability (whoever owns the
// ability), the owner's berserk flag, the game's time scale.

#include "kinds_fixture.h"

#include "combat/invulnerability_sources.h"
#include "engine/runtime/time.h"
#include "gameplay/gameplay_transition.h"
#include "presentation/audio/sound_manager.h"
#include "presentation/audio_data/audio_kvps_config.h"

#include <string>

namespace KindsTesting {
namespace {

using Quor::Audio::SoundManager;
using Quor::Combat::InvulnerabilitySources;

// One row per power-up. effect and tracker are compared for exact equality with child names, so
// the "(Clone)" suffix has to stay in effect, and soundKey is looked up together with the
// tracker's source id.
struct PowerUpCase {
    const char* name;
    CombatAbilityType type;
    const char* effect;
    const char* tracker;
    const char* soundKey;
};

class PowerUpShapeTest : public KindsArena, public ::testing::WithParamInterface<PowerUpCase> {};

// The state is a set of source bits, so the mask tests the Powerup bit alone and other sources of
// invulnerability can't sway the answer.
bool HasPowerupBit(const Quor::Combat::Health& health) {
    return (static_cast<int>(health.InvulnerabilityState()) & static_cast<int>(InvulnerabilitySources::Powerup)) != 0;
}

TEST_P(PowerUpShapeTest, ItsEffectAndLoopLiveOnTheOwnerExactlyWhileItHolds) {
    EnterArena();
    SoundManager::Instance().LoadAudioConfig(
        Engine::Content::LoadAsset<Quor::Audio::AudioKvpsConfig>("audio/chapter_earth").get(), false, false);
    Engine::GameObject& owner = fighter->GetGameObject();
    // The 1 s duration far outlasts the few frames stepped here, so the ability ends through the
    // removals below and not through its timer.
    fighter->AddCombatAbility(GetParam().type, 1.0f, false);
    Step();
    Engine::GameObject* effect = ChildNamed(owner, GetParam().effect);
    Engine::GameObject* tracker = ChildNamed(owner, GetParam().tracker);
    ASSERT_NE(effect, nullptr);
    ASSERT_NE(tracker, nullptr);
    // Taken while the tracker exists: the check after removal still needs the id, when the child
    // itself may no longer be used.
    const std::int32_t source = SoundManager::SourceId(*tracker);
    EXPECT_NE(SoundManager::Instance().FindPlayingSfx(GetParam().soundKey, source), nullptr);

    // A second gain while it runs adds a tier, not a second copy.
    fighter->AddCombatAbility(GetParam().type, 0.0f, false);
    Step();
    EXPECT_EQ(ChildrenNamed(owner, GetParam().effect), 1);
    EXPECT_EQ(ChildrenNamed(owner, GetParam().tracker), 1);

    // Two gains made two tiers, so it takes two removals to end the ability. The loop has to be
    // silent at once, before any frame runs, while the two children are only looked for after the
    // next step.
    fighter->RemoveCombatAbility(GetParam().type);
    fighter->RemoveCombatAbility(GetParam().type);
    EXPECT_EQ(SoundManager::Instance().FindPlayingSfx(GetParam().soundKey, source), nullptr);
    Step();
    EXPECT_EQ(ChildNamed(owner, GetParam().effect), nullptr);
    EXPECT_EQ(ChildNamed(owner, GetParam().tracker), nullptr);
    EXPECT_EQ(fighter->GetAbilityCount(GetParam().type, false), 0);
}

// The lambda turns each row's name into the test's suffix, as in Kinds/PowerUpShapeTest, so names
// must be unique and hold only characters GoogleTest accepts.
INSTANTIATE_TEST_SUITE_P(
    Kinds, PowerUpShapeTest,
    ::testing::Values(
        PowerUpCase{"Invulnerable", CombatAbilityType::Invulnerable, "InvulnerableRunning(Clone)", "InvulnerableSfxTracker",
                    "ability_invulnerable_loop"},
        PowerUpCase{"Berserk", CombatAbilityType::Berserk, "BerserkRunning(Clone)", "BerserkSfxTracker", "ability_berserk_loop"},
        PowerUpCase{"Trebmor", CombatAbilityType::Trebmor, "TrebmorRunning(Clone)", "TrebmorSfxTracker", "ability_trebmor_loop"},
        PowerUpCase{"Haste", CombatAbilityType::Haste, "HasteRunning(Clone)", "HasteSfxTracker", "ability_haste_loop"}),
    [](const auto& info) { return std::string(info.param.name); });

using PowerUpTest = KindsArena;

TEST_F(PowerUpTest, InvulnerabilityGuardsTheHeroUntilItsTimerEndsEvenWhenAnEnemyHoldsIt) {
    EnterArena();
    Quor::Combat::Health& heroHealth = *hero->GetHealth();
    fighter->AddCombatAbility(CombatAbilityType::Invulnerable, 1.0f, false);
    EXPECT_TRUE(HasPowerupBit(heroHealth));
    // Read after the gain, so the equality below shows that the 10 damage was refused.
    const int before = heroHealth.CurrentHealth();
    heroHealth.TakeDamage(10, Quor::Combat::DamageSource::Enemy);
    EXPECT_EQ(heroHealth.CurrentHealth(), before);
    RunFor(1.1);
    EXPECT_FALSE(HasPowerupBit(heroHealth));

    // In this half the dummy owns the ability, yet the bit appears on the hero's health and the
    // dummy stays vulnerable. The ability is ended by removal, which must clear the hero's bit
    // too.
    Quor::AI::EnemyController* enemy = SpawnDummy({4, 0, 10});
    Quor::Combat::Combatant& enemyFighter = *enemy->GetCombatant();
    enemyFighter.AddCombatAbility(CombatAbilityType::Invulnerable, 0.0f, false);
    EXPECT_TRUE(HasPowerupBit(heroHealth));
    EXPECT_FALSE(enemy->GetHealth()->IsInvulnerable());
    enemyFighter.RemoveCombatAbility(CombatAbilityType::Invulnerable);
    EXPECT_FALSE(HasPowerupBit(heroHealth));
}

TEST_F(PowerUpTest, InvulnerabilityWithoutAHeroDoesNothing) {
    EnterArena();
    Quor::AI::EnemyController* enemy = SpawnDummy({4, 0, 10});
    // The dummy is placed first and outlives the hero, leaving an owner whose ability has nobody
    // to guard. Its 0.5 s timer must still run out within the 0.6 s.
    gameplay->DestroyPlayer();
    Step();
    ASSERT_EQ(gameplay->Player(), nullptr);
    Quor::Combat::Combatant& enemyFighter = *enemy->GetCombatant();
    enemyFighter.AddCombatAbility(CombatAbilityType::Invulnerable, 0.5f, false);
    EXPECT_FALSE(enemy->GetHealth()->IsInvulnerable());
    RunFor(0.6);
    EXPECT_EQ(enemyFighter.GetAbilityCount(CombatAbilityType::Invulnerable, false), 0);
}

TEST_F(PowerUpTest, BerserkSetsItsOwnersFlagOnly) {
    EnterArena();
    // The dummy gains nothing and serves as the control for a flag set on the wrong combatant.
    Quor::AI::EnemyController* enemy = SpawnDummy({4, 0, 10});
    fighter->AddCombatAbility(CombatAbilityType::Berserk, 0.5f, false);
    EXPECT_TRUE(fighter->IsBerserk());
    EXPECT_FALSE(enemy->GetCombatant()->IsBerserk());
    RunFor(0.6);
    EXPECT_FALSE(fighter->IsBerserk());
}

TEST_F(PowerUpTest, HasteSlowsTheGameUntilItEndsAndAPausedGameStaysPaused) {
    EnterArena();
    fighter->AddCombatAbility(CombatAbilityType::Haste, 1.0f, false);
    EXPECT_DOUBLE_EQ(Engine::Time::TimeScale(), 0.75);
    // Game time runs at 0.75, so a 1 s timer needs 1 / 0.75, about 1.33 s, of running. 1.5 s gives
    // 1.125 s of game time; the 1.1 s used for invulnerability would give only 0.825 s and leave
    // the ability held.
    RunFor(1.5);  // 1 s of game time at three quarters speed
    EXPECT_EQ(fighter->GetAbilityCount(CombatAbilityType::Haste, false), 0);
    EXPECT_DOUBLE_EQ(Engine::Time::TimeScale(), 1.0);

    // Pause wins over haste in both directions. A gain while paused keeps the scale at 0 and shows
    // as 0.75 only on resuming; a removal while paused must not restart the game, and the next
    // resume gives 1.
    gameplay->StartGameplayTransition(Quor::GameplayTransition::ToPaused);
    fighter->AddCombatAbility(CombatAbilityType::Haste, 0.0f, false);
    EXPECT_DOUBLE_EQ(Engine::Time::TimeScale(), 0.0);
    gameplay->StartGameplayTransition(Quor::GameplayTransition::ToActive);
    EXPECT_DOUBLE_EQ(Engine::Time::TimeScale(), 0.75);
    gameplay->StartGameplayTransition(Quor::GameplayTransition::ToPaused);
    fighter->RemoveCombatAbility(CombatAbilityType::Haste);
    EXPECT_DOUBLE_EQ(Engine::Time::TimeScale(), 0.0);
    gameplay->StartGameplayTransition(Quor::GameplayTransition::ToActive);
    EXPECT_DOUBLE_EQ(Engine::Time::TimeScale(), 1.0);
}

TEST_F(PowerUpTest, HasteEndedAfterTheLevelsControllerIsGoneChangesNothing) {
    EnterArena();
    Quor::AI::EnemyController* enemy = SpawnDummy({4, 0, 10});
    // Held through a Ref because the controller is destroyed before the last use; the assertion
    // below confirms that the combatant survived it.
    Engine::Ref<Quor::Combat::Combatant> enemyFighter = enemy->GetCombatant();
    enemyFighter->AddCombatAbility(CombatAbilityType::Haste, 0.0f, false);
    // Without this the final check would prove nothing, since it expects the same 0.75 to remain.
    ASSERT_DOUBLE_EQ(Engine::Time::TimeScale(), 0.75);
    // From here on gameplay points to a destroyed component and must not be followed, so the next
    // check asks Instance() instead. With a controller still present, the removal would put the
    // scale back to 1, as in the test above.
    Engine::Destroy(gameplay->GetGameObject());
    Step();
    ASSERT_EQ(GameplayController::Instance(), nullptr);
    ASSERT_TRUE(enemyFighter);
    enemyFighter->RemoveCombatAbility(CombatAbilityType::Haste);
    EXPECT_DOUBLE_EQ(Engine::Time::TimeScale(), 0.75);
}

}  // namespace
}  // namespace KindsTesting
