// Chainsaw mode in the testbed arena: the hero holds the first targetable
// enemy in reach (in the live list's order), saws it on the tick with the
// chainsaw ultimate's damage (none without it), finishes a staggered one at
// once, and lets go when the enemy dies, is gone or the mode ends.

#include "hero_fixture.h"

#include "authored_loadout.h"

#include "combat/combatant.h"
#include "combat/damage_source.h"
#include "combat/damage_type.h"
#include "combat/health.h"
#include "combat/invulnerability_sources.h"
#include "core/gameplay_events.h"
#include "core/pool_manager.h"
#include "enemies/enemy_controller.h"
#include "engine/content/content.h"
#include "engine/content/instantiate.h"
#include "engine/object/game_object.h"
#include "engine/object/ref.h"
#include "engine/object/world.h"
#include "gameplay/ability_config.h"
#include "hero/player/chainsaw_references.h"
#include "weapons/ultimate/chainsaw_ultimate.h"

#include <memory>
#include <string>
#include <vector>

namespace HeroTesting {
namespace {

using Quor::AI::EnemyController;
using Quor::Combat::CombatAbilityType;
using ChainsawState = PlayerController::ChainsawState;
using Quor::ChainsawReferences;

// Drives the player controller's chainsaw mode by direct calls and fixed steps. Each test calls
// Enter first, because it finds the hero and attaches the recorders; then the mode is started by
// StartChainsaw or by the chainsaw power-up, dummies are placed around the hero, and a step lets
// the hero catch one. Results are read from the hero's state, target, model and gore effect, from
// the enemy's stun and health, and from the recorded shakes and finisher kills. Shake keeps the
// arguments of one OnShakeWorld event in the order the event passes them.
struct Shake {
    float duration, intensity, speed;
};

class ChainsawModeTest : public ArenaFixture {
protected:
    // withChainsawUltimate: the authored rifle and the chainsaw ultimate;
    // otherwise the rifle alone.
    void Enter(bool withChainsawUltimate) {
        if (withChainsawUltimate) {
            // Installed before LoadScene, so the gear is in place when the scene brings up its
            // hero.
            sawLoadout = std::make_unique<QuorTest::AuthoredLoadout>();
            sawLoadout->AddAndEquip<Quor::GameApi::DataObjects::WeaponResourceModel>(
                4, 1, Quor::Equipment::GearSlotType::PrimaryWeapon);
            // Equip picks an item by its uid, so the ultimate's uid 2 must differ from the rifle's
            // 1.
            sawLoadout->AddAndEquip<Quor::GameApi::DataObjects::UltimateResourceModel>(
                50, 2, Quor::Equipment::GearSlotType::Ultimate);
            Quor::IPlayerLoadout::Install(sawLoadout.get());
            ASSERT_NE(Engine::SceneManager::LoadScene(4), Engine::LoadStatus::Failed);
            // Gives the scene at most 20 fixed steps to reach combat; the assertion after the loop
            // fails the test if it never does.
            for (int i = 0; i < 20 && !InCombat(); ++i) Frames(1, Engine::Time::FixedDeltaTime());
            ASSERT_TRUE(InCombat());
            hero = GameplayController::Instance()->Player();
            ASSERT_NE(hero, nullptr);
        } else {
            EnterArena();
        }
        // Subscribed only once the arena is up, so shakes and finishes raised while it loads are
        // not counted.
        shakes = Quor::GameplayEvents::OnShakeWorld.Subscribe(
            [this](float duration, float intensity, float speed) { shaken.push_back({duration, intensity, speed}); });
        finished = Quor::GameplayEvents::OnFinishFenwoKill.Subscribe([this](auto*) { ++finishes; });
    }
    void TearDown() override {
        // The handlers capture this and write to its members, so they are dropped before the scene
        // is torn down.
        shakes.Reset();
        finished.Reset();
        HeroFixture::TearDown();
        // Install was given a raw pointer and this fixture owns the loadout, so it is freed only
        // after the base teardown. After Enter(false) it is null and the reset does nothing.
        sawLoadout.reset();
    }

    // Dereferences the running GameplayController, so call it only after Enter.
    const Quor::AbilityConfig& Tuning() const { return *GameplayController::Instance()->GetAbilityConfig(); }

    // An authored dummy at an offset from the hero, in the live list.
    EnemyController* Spawn(glm::vec3 offset) {
        Engine::GameObject* copy = Engine::Instantiate(Engine::Content::LoadTemplate("enemies/dummy"));
        if (!copy) return nullptr;
        copy->GetTransform().SetPosition(hero->GetTransform().Position() + offset);
        auto* enemy = copy->GetComponent<EnemyController>();
        // No points and no experience, so a dummy's death neither charges the ultimate nor brings
        // up a level-up screen.
        enemy->SetPointValue(0);
        enemy->SetExperienceDropped(0);
        // Spawn calls follow one another in the order of the live list, which the list-order test
        // relies on to decide who is caught.
        Quor::GameplayEvents::EnemySpawn(enemy);
        return enemy;
    }
    // Spawned out of reach and started (its health set up), then moved in.
    EnemyController* SpawnStarted(glm::vec3 offset) {
        // Six units is beyond the saw's reach, so the step below starts the dummy without a catch
        // even when the mode is already running. The caller can then read full health or subscribe
        // to it before the first bite, which comes on the caller's next step.
        EnemyController* enemy = Spawn({0.0f, 0.0f, 6.0f});
        if (!enemy) return nullptr;
        Step();
        enemy->GetTransform().SetPosition(hero->GetTransform().Position() + offset);
        return enemy;
    }
    void Step() { Frames(1, Engine::Time::FixedDeltaTime()); }

    // Null when the test entered with the rifle alone.
    std::unique_ptr<QuorTest::AuthoredLoadout> sawLoadout;
    std::vector<Shake> shaken;
    int finishes = 0;
    Engine::Subscription shakes;
    Engine::Subscription finished;
};

// With no ultimate equipped there is no damage to take, yet the catch, stun, animation and gore
// must all still happen.
TEST_F(ChainsawModeTest, TheRunAbilitysChainsawHoldsItsEnemyButDealsNothing) {
    Enter(false);
    ASSERT_EQ(hero->GetUltimate(), nullptr);
    EXPECT_EQ(hero->GetChainsawState(), ChainsawState::None);
    // Thirty seconds outlasts the test, so the power-up cannot run out in the middle of it.
    hero->GainPowerup(CombatAbilityType::Chainsaw, 30.0f);
    ASSERT_TRUE(hero->IsChainsaw());
    EXPECT_EQ(hero->GetChainsawState(), ChainsawState::Idle);
    EXPECT_TRUE(hero->HasChainsawBone());
    ASSERT_NE(hero->ChainsawObject(), nullptr);  // the model under the "Chainsaw" bone
    EXPECT_EQ(hero->ChainsawObject()->GetTransform().Parent()->GetGameObject().Name(), "ChainsawBone");

    EnemyController* enemy = Spawn({1.0f, 0.0f, 0.0f});
    ASSERT_NE(enemy, nullptr);
    Step();
    const int before = enemy->GetHealth()->CurrentHealth();
    EXPECT_EQ(hero->GetChainsawState(), ChainsawState::Attacking);
    EXPECT_EQ(hero->ChainsawTarget(), enemy);
    EXPECT_TRUE(enemy->IsStunned());
    EXPECT_TRUE(hero->Animation().GetBool("ChainsawAttack"));
    EXPECT_NE(hero->ChainsawFx(), nullptr);  // the gore at the model's socket
    // One second is ten ticks of 0.1 s, so a saw that dealt damage would have lowered the health
    // by now.
    RunFor(1.0);
    EXPECT_EQ(enemy->GetHealth()->CurrentHealth(), before);
    EXPECT_EQ(hero->GetChainsawState(), ChainsawState::Attacking);
}

TEST_F(ChainsawModeTest, TheChainsawUltimateBitesForItsDamageFromTheCatchingStepOnTheTick) {
    Enter(true);
    auto* saw = dynamic_cast<Quor::Weapons::Ultimates::ChainsawUltimate*>(hero->GetUltimate());
    ASSERT_NE(saw, nullptr);
    const int bite = saw->Damage();
    ASSERT_GT(bite, 0);
    hero->StartChainsaw();
    EnemyController* enemy = SpawnStarted({0.0f, 0.0f, 1.5f});
    ASSERT_NE(enemy, nullptr);
    ASSERT_EQ(hero->GetChainsawState(), ChainsawState::Idle);
    // Attached before the catching step; later, the first bite would be missed.
    std::vector<int> hits;
    auto reduced = enemy->GetHealth()->HealthReduced.Subscribe(
        [&](const Quor::Combat::CombatDamageResult& result, Engine::Transform&) { hits.push_back(result.GetTotalDamage()); });
    Step();  // caught and bitten on the same step
    ASSERT_EQ(hits.size(), 1u);
    EXPECT_EQ(hits[0], bite);
    // Tick 0.1 s on 0.02 s steps: the next bites after 5 more steps, not 4.
    const int perTick = static_cast<int>(Tuning().chainsawTickTime / Engine::Time::FixedDeltaTime() + 0.5);
    // perTick is 5 here: 0.1 / 0.02 may come out just under 5, and the added 0.5 keeps the cast
    // from cutting it to 4. The loop takes four steps with no new bite, and the fifth step brings
    // the second.
    for (int i = 0; i < perTick - 1; ++i) Step();
    EXPECT_EQ(hits.size(), 1u);
    Step();
    EXPECT_EQ(hits.size(), 2u);
}

// Entered without the ultimate, so the finish cannot come from saw damage.
TEST_F(ChainsawModeTest, AStaggeredEnemyInReachIsFinishedAtOnceAndTheHeroStaysIdle) {
    Enter(false);
    hero->StartChainsaw();
    EnemyController* enemy = Spawn({1.0f, 0.0f, 0.0f});
    ASSERT_NE(enemy, nullptr);
    // Staggered before any step, so the hero never sees it as an ordinary enemy to hold.
    enemy->InstantStagger();
    ASSERT_TRUE(enemy->IsStaggered());
    // The finish destroys the enemy, so the raw pointer must not be read after the step; the Ref
    // turns false instead.
    Engine::Ref<EnemyController> watched = enemy;
    Step();
    EXPECT_EQ(finishes, 1);
    EXPECT_FALSE(watched);
    EXPECT_EQ(hero->GetChainsawState(), ChainsawState::Idle);
    EXPECT_FALSE(hero->HasChainsawTarget());
}

TEST_F(ChainsawModeTest, AHeldEnemyKilledElsewhereFreesTheHeroAndShakesTheWorld) {
    Enter(false);
    hero->StartChainsaw();
    EnemyController* enemy = Spawn({1.0f, 0.0f, 0.0f});
    Step();
    ASSERT_EQ(hero->ChainsawTarget(), enemy);
    // The saw deals nothing in this setup, so the death comes from this call alone.
    enemy->InstantKill(Quor::Combat::DamageModifier::None, Quor::Combat::DamageType::None,
                       Quor::Combat::DamageSource::Player, 0);
    Step();
    EXPECT_EQ(hero->GetChainsawState(), ChainsawState::Idle);
    EXPECT_FALSE(hero->HasChainsawTarget());
    EXPECT_EQ(hero->ChainsawTarget(), nullptr);
    EXPECT_FALSE(hero->Animation().GetBool("ChainsawAttack"));
    EXPECT_EQ(hero->ChainsawFx(), nullptr);
    // Exactly one shake, matched field by field with the ability config's enemy-kill values.
    ASSERT_EQ(shaken.size(), 1u);
    EXPECT_FLOAT_EQ(shaken[0].duration, Tuning().enemyKillShakeDuration);
    EXPECT_FLOAT_EQ(shaken[0].intensity, Tuning().enemyKillShakeIntensity);
    EXPECT_FLOAT_EQ(shaken[0].speed, Tuning().enemyKillCameraShakeSpeed);
    EXPECT_TRUE(hero->IsChainsaw());  // still looking for the next one
}

// EndChainsaw clears the shared bit outright, so the 30 s invulnerability power-up is lost with it
// although its time is not up.
TEST_F(ChainsawModeTest, EndingWhileHoldingReleasesTheEnemyUnharmedAndClearsAnyPowerUpInvulnerability) {
    Enter(true);
    hero->GainPowerup(CombatAbilityType::Invulnerable, 30.0f);  // shares the Powerup bit
    ASSERT_TRUE(hero->IsInvulnerable());
    hero->StartChainsaw();
    // Started out of reach so that full is the health before any bite; the next step both catches
    // and bites.
    EnemyController* enemy = SpawnStarted({1.0f, 0.0f, 0.0f});
    const int full = enemy->GetHealth()->CurrentHealth();
    Step();
    ASSERT_EQ(hero->ChainsawTarget(), enemy);
    const int afterBite = enemy->GetHealth()->CurrentHealth();
    ASSERT_LT(afterBite, full);  // the ultimate's saw bit once
    hero->EndChainsaw();
    EXPECT_FALSE(hero->IsChainsaw());
    EXPECT_FALSE(enemy->IsStunned());
    EXPECT_FALSE(hero->HasChainsawTarget());
    EXPECT_FALSE(hero->IsInvulnerable());
    EXPECT_EQ(hero->ChainsawObject(), nullptr);
    EXPECT_EQ(hero->ChainsawFx(), nullptr);
    EXPECT_EQ(hero->GetChainsawState(), ChainsawState::Attacking);  // ending leaves the state as it was
    // Letting go is not a kill: no shake, and no parting damage.
    EXPECT_TRUE(shaken.empty());
    EXPECT_EQ(enemy->GetHealth()->CurrentHealth(), afterBite);
    hero->StartChainsaw();  // a fresh start looks again
    EXPECT_EQ(hero->GetChainsawState(), ChainsawState::Idle);
}

TEST_F(ChainsawModeTest, TheListOrderWinsOverDistanceAndUntargetableEnemiesAreSkipped) {
    Enter(false);
    hero->StartChainsaw();
    // The hidden dummy is both first in the list and nearest, so only the targetable check can
    // keep it from being caught. Of the rest, far at 1.8 comes before near at 0.5 and wins.
    EnemyController* hidden = Spawn({0.2f, 0.0f, 0.0f});
    EnemyController* far = Spawn({0.0f, 0.0f, 1.8f});
    EnemyController* near = Spawn({0.0f, 0.0f, -0.5f});
    EnemyController* outOfReach = Spawn({0.0f, 0.0f, 2.5f});
    ASSERT_TRUE(hidden && far && near && outOfReach);
    hidden->SetTargetable(false);
    Step();
    EXPECT_EQ(hero->ChainsawTarget(), far);
    EXPECT_FALSE(hidden->IsStunned());
    EXPECT_FALSE(near->IsStunned());
    EXPECT_TRUE(far->IsStunned());
    // Faced on the ground plane towards the held enemy.
    EXPECT_NEAR(hero->GetTransform().Forward().z, 1.0f, 1e-4f);
}

// The hero must notice the loss through its own reference, since no death is announced.
TEST_F(ChainsawModeTest, AHeldEnemyGoneWithoutDyingCountsAsItsDeath) {
    Enter(false);
    hero->StartChainsaw();
    EnemyController* enemy = Spawn({1.0f, 0.0f, 0.0f});
    Step();
    ASSERT_EQ(hero->GetChainsawState(), ChainsawState::Attacking);
    // From here on enemy points to a destroyed object and is not read again, only compared by way
    // of the hero's target.
    Engine::Destroy(enemy->GetGameObject());  // torn down with its room, no Dying
    Step();
    Step();
    EXPECT_EQ(hero->GetChainsawState(), ChainsawState::Idle);
    EXPECT_FALSE(hero->HasChainsawTarget());
    EXPECT_EQ(hero->ChainsawTarget(), nullptr);
    EXPECT_EQ(hero->ChainsawFx(), nullptr);
    // Placed on the other side and caught on the next step, which shows that the mode kept
    // looking.
    EnemyController* next = Spawn({-1.0f, 0.0f, 0.0f});
    Step();
    EXPECT_EQ(hero->ChainsawTarget(), next);
}

TEST_F(ChainsawModeTest, ASecondStartKeepsTheRunningModeOneModelAndTheHeldEnemy) {
    Enter(true);
    hero->GainPowerup(CombatAbilityType::Chainsaw, 30.0f);
    EnemyController* enemy = Spawn({1.0f, 0.0f, 0.0f});
    Step();
    ASSERT_EQ(hero->ChainsawTarget(), enemy);
    ChainsawReferences* model = hero->ChainsawObject();
    ASSERT_NE(model, nullptr);
    auto& pool = Quor::Utils::PoolManager::Instance();
    // Taken while the first model is out; the same size and the same pointer after the second
    // start show that no other model was fetched.
    const std::size_t models = pool.LaneSize(Tuning().chainsawPrefab);
    int started = 0;
    // Subscribed after the power-up began the mode, so only a start event from the second call
    // would count.
    auto startedSub = Quor::GameplayEvents::ChainsawStarted.Subscribe([&] { ++started; });

    hero->StartChainsaw();  // the chainsaw ultimate on top of the power-up
    EXPECT_EQ(started, 0);
    EXPECT_EQ(hero->ChainsawObject(), model);
    EXPECT_EQ(pool.LaneSize(Tuning().chainsawPrefab), models);
    EXPECT_EQ(hero->ChainsawTarget(), enemy);
    EXPECT_EQ(hero->GetChainsawState(), ChainsawState::Attacking);

    // Starts are not counted: one end closes the mode for both the power-up and the direct start.
    hero->EndChainsaw();
    EXPECT_FALSE(enemy->IsStunned());  // nobody left holding it
    EXPECT_FALSE(model->GetGameObject().ActiveSelf());  // back in the pool
    hero->EndChainsaw();  // a second end does nothing
    EXPECT_FALSE(hero->IsChainsaw());
}

TEST_F(ChainsawModeTest, TheOutroPutsTheChainsawAwayAndTheNextRoomGivesItBack) {
    Enter(false);
    hero->StartChainsaw();
    ASSERT_NE(hero->ChainsawObject(), nullptr);
    hero->StartOutro(PlayerController::LevelExitStyle::Portal);
    hero->AnimateOutro(PlayerController::LevelExitStyle::Portal, 0);
    EXPECT_EQ(hero->ChainsawObject(), nullptr);
    EXPECT_TRUE(hero->IsChainsaw());
    // Raising the state by hand plays the part of the room change, so no second scene has to load.
    GameplayController::EnteredState.Raise(GameplayState::LevelDestruction);
    EXPECT_NE(hero->ChainsawObject(), nullptr);
}

TEST_F(ChainsawModeTest, LeavingTheRoomWhileHoldingLetsTheEnemyGoAndTheNextRoomStartsIdle) {
    Enter(false);
    hero->StartChainsaw();
    EnemyController* enemy = Spawn({1.0f, 0.0f, 0.0f});
    ASSERT_NE(enemy, nullptr);
    Step();
    ASSERT_EQ(hero->ChainsawTarget(), enemy);

    // The outro hides the saw while an enemy is held, so the hold must end with it or the enemy
    // would stay stunned.
    hero->StartOutro(PlayerController::LevelExitStyle::Portal);
    hero->AnimateOutro(PlayerController::LevelExitStyle::Portal, 0);
    EXPECT_FALSE(hero->HasChainsawTarget());
    EXPECT_EQ(hero->ChainsawTarget(), nullptr);
    EXPECT_FALSE(enemy->IsStunned());  // let go
    // Its death after the hide is no longer the hero's business: no kill shake.
    enemy->InstantKill(Quor::Combat::DamageModifier::None, Quor::Combat::DamageType::None,
                       Quor::Combat::DamageSource::Player, 0);
    EXPECT_TRUE(shaken.empty());

    GameplayController::EnteredState.Raise(GameplayState::LevelDestruction);
    EXPECT_TRUE(hero->IsChainsaw());
    // The mode itself lasts across rooms, but the hold does not: the hero was attacking before the
    // outro and now looks afresh, with the attack animation off.
    EXPECT_EQ(hero->GetChainsawState(), ChainsawState::Idle);
    EXPECT_FALSE(hero->HasChainsawTarget());
    EXPECT_EQ(hero->ChainsawTarget(), nullptr);
    EXPECT_FALSE(hero->Animation().GetBool("ChainsawAttack"));
}

}  // namespace
}  // namespace HeroTesting
