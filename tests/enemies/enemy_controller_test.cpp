// The enemy's life as spawners make it: scaled health that stays scaled,
// one weapon per attack, the kill switch at the room's edge, the stagger
// roll and the finisher window, and death reported once.

#include "enemy_fixture.h"

#include "core/gameplay_events.h"
#include "core/pool_manager.h"
#include "enemies/body/rigidbody_mover.h"
#include "engine/physics/rigidbody.h"
#include "presentation/tween/tweener.h"
#include "presentation/visual/visual_components.h"
#include "presentation/visual/visual_controller.h"
#include "enemies/fenwo_kill.h"
#include "engine/random/random.h"
#include "engine/render/mesh_renderer.h"
#include "combat/combat_damage.h"
#include "weapons/weapon/weapon.h"

#include <gtest/gtest.h>

namespace EnemyTesting {
namespace {

using Quor::Combat::CombatDamage;
using Quor::Combat::DamageModifier;
using Quor::Combat::DamageSource;
using Quor::Combat::DamageType;

// Plays an enemy's life from Spawn to death and checks what happens at its edges. A lethal hit
// goes through the health and ends either in death or in the stagger window that a finisher can
// use; the counters raised by the gameplay events and the enemy's own state show which. Tests that
// hinge on chance script the roll after the spawn frames and before the hit that draws it. An
// enemy that dies is gone after the next frame, so tests that look later hold an Engine::Ref,
// which then reads false.
class EnemyLife : public EnemyFixture {
protected:
    void SetUp() override {
        EnemyFixture::SetUp();
        deaths = Quor::GameplayEvents::OnEnemyDeath.Subscribe([this](EnemyController*) { ++deathCount; });
        staggers = Quor::GameplayEvents::OnEnemyStaggered.Subscribe([this](EnemyController*) { ++staggerCount; });
    }
    // Hits of 1000 are lethal for the records used here, even with health scaled by 1.5 (40
    // becomes 60); hits of 1 only wound.
    static void Hit(EnemyController& enemy, int damage) {
        CombatDamage hit(damage, DamageType::None, DamageSource::Player, DamageModifier::None, 0, 7);
        enemy.GetHealth()->TakeDamage(hit);
    }
    // Looks for an existing pool and does not create one; without a pool there can be no pooled
    // effect, so the answer is 0.
    std::size_t DeathEffects() const {
        auto* pool = Quor::Utils::PoolManager::Existing();
        return pool ? pool->LaneSize(Engine::Content::LoadTemplate("enemies/fx/enemy_death")) : 0u;
    }

    int deathCount = 0;
    int staggerCount = 0;
    Engine::Subscription deaths;
    Engine::Subscription staggers;
};

TEST_F(EnemyLife, ScaledHealthStaysScaledAfterTheFighterPushesItsTotals) {
    EnemyController& enemy = Spawn(Record(101));
    Frames(1);
    Quor::Combat::Health& health = *enemy.GetHealth();
    EXPECT_EQ(health.MaxHealth(), 152);  // 1.5 × 101 = 151.5, away from zero
    EXPECT_EQ(health.CurrentHealth(), 152);
    EXPECT_FLOAT_EQ(enemy.GetCombatant()->GetCombatAttributeModifier(CombatantAttributes::Damage,
                                                                     CombatantAttributeModType::Multiplier),
                    1.5f);
    Frames(3);
    // A change to damage makes the fighter push its totals again. The maximum must neither fall
    // back to the record's 101 nor be scaled a second time, to 1.5 × 152 = 228.
    enemy.GetCombatant()->IncreaseCombatAttribute(CombatantAttributes::Damage, CombatantAttributeModType::Flat, 4);
    Frames(3);
    EXPECT_EQ(health.MaxHealth(), 152);
    EXPECT_EQ(health.CurrentHealth(), 152);
}

TEST_F(EnemyLife, ANegativeRunScaleLeavesHealthAndDamageUnscaled) {
    // Set before Spawn, which applies the scale. Used as it stands, -1 would make the maximum
    // health negative; instead health keeps the record's 101 and the damage multiplier stays at
    // the neutral 1.
    mode->totalScale = -1.0f;
    EnemyController& enemy = Spawn(Record(101));
    Frames(2);
    EXPECT_EQ(enemy.GetHealth()->MaxHealth(), 101);
    EXPECT_FLOAT_EQ(enemy.GetCombatant()->GetCombatAttributeModifier(CombatantAttributes::Damage,
                                                                     CombatantAttributeModType::Multiplier),
                    1.0f);
}

TEST_F(EnemyLife, EachAttackArmsItsWeaponAndAMissingTemplateIsLoggedWithItsNumber) {
    auto rifle = Engine::Content::LoadTemplate("weapons/assault_rifle");
    ASSERT_TRUE(rifle);
    // Three attacks, but templates for only two. Attacks are numbered from 1 in tags and messages,
    // so the gap is reported as attack 3, and the two weapons before it are armed all the same.
    EnemyController& enemy = Spawn(Record(50, 3, 4), {5, 0, 5}, kShellEnemy, {rifle, rifle});
    ASSERT_EQ(enemy.WeaponInstances().size(), 2u);
    EXPECT_TRUE(Logged(Level::Error, "Missing Weapon for attack 3"));
    EXPECT_FALSE(Logged(Level::Error, "Missing Weapon for attack 2"));
    EXPECT_EQ(sink->Count(Level::Error), 1u);
    Quor::Weapons::Weapon* first = enemy.WeaponInstances()[0].Get();
    Quor::Weapons::Weapon* second = enemy.WeaponInstances()[1].Get();
    EXPECT_EQ(first->AttackTag(), "attack1");
    EXPECT_EQ(second->AttackTag(), "attack2");
    EXPECT_EQ(enemy.GetCombatant()->CurrentWeapon(), static_cast<Quor::Combat::ICombatantWeapon*>(first));
    EXPECT_EQ(first->Owner(), enemy.GetCombatant());
    EXPECT_EQ(enemy.PointValue(), 4);
}

struct KillSwitchCase {
    const char* side;
    glm::vec3 position;
    bool killed;
};

// Each limit is the floor's edge moved out by 0.5: -0.5 - 0.5 = -1 and 10.5 + 0.5 = 11 in x, -1
// and 21.5 + 0.5 = 22 in z. A position exactly on the limit still counts as inside, so 11 lives
// and 11.01 dies.
TEST_F(EnemyLife, TheKillSwitchFiresOnlyBeyondHalfATileOutsideTheRoom) {
    // The floor runs over x in [-0.5, 10.5] and z in [-0.5, 21.5].
    const KillSwitchCase cases[] = {
        {"left at the allowance", {-1.0f, 0, 5}, false},  {"left beyond", {-1.01f, 0, 5}, true},
        {"right at the allowance", {11.0f, 0, 5}, false}, {"right beyond", {11.01f, 0, 5}, true},
        {"near at the allowance", {5, 0, -1.0f}, false},  {"near beyond", {5, 0, -1.01f}, true},
        {"far at the allowance", {5, 0, 22.0f}, false},   {"far beyond", {5, 0, 22.01f}, true},
    };
    for (const auto& c : cases) {
        deathCount = 0;
        // A Ref and not a reference, as the kill switch may destroy the object within the two
        // frames; its bool then tells whether it still exists.
        Engine::Ref<Engine::GameObject> object = Spawn(Record(40), c.position).GetGameObject();
        Frames(2);
        EXPECT_EQ(deathCount, c.killed ? 1 : 0) << c.side;
        EXPECT_EQ(static_cast<bool>(object), !c.killed) << c.side;
        if (Engine::GameObject* alive = object.Get()) Engine::Destroy(*alive);
        Frames(1);
    }
}

TEST_F(EnemyLife, AStaggeredEnemyLeftOutsideTheRoomIsKilledThroughItsLock) {
    MakeHero(0.0f);
    EnemyController& enemy = Spawn(Record(40));
    Frames(1);
    // The open window holds a death lock, which keeps an enemy alive at zero health. The kill
    // switch has to get past it, or an enemy outside the room would stay there until the window
    // expired.
    enemy.InstantStagger();
    ASSERT_TRUE(enemy.IsStaggered());
    enemy.GetTransform().SetPosition({-3, 0, 5});
    Engine::Ref<Engine::GameObject> object = enemy.GetGameObject();
    Frames(1);
    EXPECT_EQ(deathCount, 1);
    EXPECT_FALSE(object);
}

struct StaggerCase {
    double roll;
    bool staggers;
};

TEST_F(EnemyLife, TheWindowOpensForRollsBelowChanceTimesTheHerosStagger) {
    MakeHero(2.0f);  // chance 5 × 2 = 10
    for (const StaggerCase c : {StaggerCase{0, true}, StaggerCase{9, true}, StaggerCase{10, false},
                                StaggerCase{99, false}}) {
        deathCount = 0;
        staggerCount = 0;
        EnemyController& enemy = Spawn(Record(40));
        Frames(2);
        Engine::Random::Script({c.roll});
        Hit(enemy, 1000);
        // An empty script shows that the hit did draw its roll, so the cases without a stagger
        // follow from the number and not from a skipped check.
        EXPECT_EQ(Engine::Random::ScriptedLeft(), 0u) << c.roll;
        EXPECT_EQ(enemy.IsStaggered(), c.staggers) << c.roll;
        EXPECT_EQ(staggerCount, c.staggers ? 1 : 0) << c.roll;
        EXPECT_EQ(deathCount, c.staggers ? 0 : 1) << c.roll;
        if (c.staggers) {
            EXPECT_EQ(enemy.GetHealth()->CurrentHealth(), 0);
            EXPECT_EQ(enemy.GetHealth()->DeathLockCount(), 1u);
            EXPECT_TRUE(enemy.GetTransform().Find("FenwoKillIndicator")->GetGameObject().ActiveSelf());
            // A staggered enemy would live on into the following cases; the others are already
            // dead.
            Engine::Destroy(enemy.GetGameObject());
        }
        Frames(1);
    }
}

TEST_F(EnemyLife, WithoutAHeroStaggerOnlyFullFinisherPointsOpenTheWindow) {
    MakeHero(0.0f);
    EnemyController& plain = Spawn(Record(40, 0, 1));
    Frames(2);
    // The hero's stagger of 0 makes the chance 5 × 0 = 0, and not even a roll of 0 is below that.
    Engine::Random::Script({0});
    Hit(plain, 1000);
    EXPECT_TRUE(plain.IsDead());
    // One point short of full; the next enemy's own value of 1 makes up the rest. The window then
    // opens whatever the roll, as 99 shows.
    controller->AddFenwoKillPoints(controller->MaxFenwoKillPoints() - 1);
    EnemyController& worth = Spawn(Record(40, 0, 1));
    Frames(2);
    Engine::Random::Script({99});
    Hit(worth, 1000);
    EXPECT_TRUE(worth.IsStaggered());
}

TEST_F(EnemyLife, TheWindowsExpiryKillsWithTheDeathEffectAndAFinisherKillsWithout) {
    MakeHero(2.0f);
    EnemyController& expiring = Spawn(Record(40));
    Frames(2);
    Engine::Random::Script({0});
    Hit(expiring, 1000);
    ASSERT_TRUE(expiring.IsStaggered());
    Frames(170);  // 3 s at 60 frames a second, not yet over
    EXPECT_EQ(deathCount, 0);
    EXPECT_GT(expiring.NormalizedStagger(), 0.0f);
    Engine::Ref<Engine::GameObject> expired = expiring.GetGameObject();
    // Now 185 frames in all, about 3.08 s, so the 3 s window has run out.
    Frames(15);
    EXPECT_EQ(deathCount, 1);
    EXPECT_FALSE(expired);
    EXPECT_EQ(DeathEffects(), 1u);

    EnemyController& finished = Spawn(Record(40));
    Frames(2);
    Engine::Random::Script({0});
    Hit(finished, 1000);
    ASSERT_TRUE(finished.IsStaggered());
    // Closes the window but does not kill. From here the enemy lives until FinishFenwoKill, so a
    // started finisher has to be finished: the 200 frames below, 3.3 s, pass without a death.
    finished.StartFenwoKill();
    EXPECT_FALSE(finished.IsStaggered());
    Frames(200);  // the expiry does nothing during a finisher
    EXPECT_EQ(deathCount, 1);
    finished.FinishFenwoKill();
    EXPECT_EQ(deathCount, 2);
    EXPECT_EQ(DeathEffects(), 1u);
}

// The model's shader glows through "_FenwoKill" exactly while the finisher window is open.
TEST_F(EnemyLife, TheModelGlowsWhileTheFinisherWindowIsOpen) {
    MakeHero(2.0f);
    EnemyController& enemy = Spawn(Record(40));
    Frames(2);
    Quor::VisualComponents* model =
        enemy.GetVisualController() ? enemy.GetVisualController()->GetVisualComponents() : nullptr;
    ASSERT_NE(model, nullptr);
    Engine::MeshRenderer* renderer = model->GetRenderer();
    ASSERT_NE(renderer, nullptr);
    const int glow = Engine::MaterialPropertyBlock::PropertyToId("_FenwoKill");
    auto shown = [&] {
        Engine::MaterialPropertyBlock block;
        renderer->GetPropertyBlock(block);
        // The default of -1 tells a property that was not set apart from one set to 0.
        return block.GetFloat(glow, -1.0f);
    };
    EXPECT_EQ(shown(), 0.0f);
    Engine::Random::Script({0});
    Hit(enemy, 1000);
    ASSERT_TRUE(enemy.IsStaggered());
    Frames(1);
    EXPECT_EQ(shown(), 1.0f);
    enemy.StartFenwoKill();
    Frames(1);
    EXPECT_EQ(shown(), 0.0f);
}

TEST_F(EnemyLife, DeathIsReportedOnceWhateverReportsItAgain) {
    MakeHero(0.0f);
    EnemyController& enemy = Spawn(Record(40));
    Frames(2);
    Hit(enemy, 1000);
    EXPECT_EQ(deathCount, 1);
    // The object is not destroyed until the next frame, so the enemy can still be used here.
    // Neither a repeated Dying nor a direct kill may report a second death.
    enemy.GetHealth()->Dying.Raise(*enemy.GetHealth());
    enemy.InstantKill(DamageModifier::None, DamageType::None, DamageSource::Player, 1);
    EXPECT_EQ(deathCount, 1);
    Engine::Ref<Engine::GameObject> object = enemy.GetGameObject();
    Frames(1);
    EXPECT_FALSE(object);
}

TEST_F(EnemyLife, AnEnemyAlreadyStaggeredOnceDiesTheSecondTime) {
    MakeHero(2.0f);
    EnemyController& enemy = Spawn(Record(40));
    Frames(2);
    enemy.InstantStagger();
    EXPECT_EQ(staggerCount, 1);
    enemy.GetHealth()->Revive();
    Frames(1);
    // A roll of 0 is below the chance of 10, so it would open a window for an enemy that had not
    // been staggered before; only the earlier stagger stands in the way.
    Engine::Random::Script({0});
    Hit(enemy, 1000);
    EXPECT_EQ(staggerCount, 1);
}

TEST_F(EnemyLife, AChainsawedEnemyDiesWithoutAWindowEvenOnFullPoints) {
    MakeHero(2.0f);
    // Full points alone would open the window, and so would the roll of 0 against a chance of 10;
    // the chainsaw overrules both.
    controller->AddFenwoKillPoints(controller->MaxFenwoKillPoints());
    EnemyController& enemy = Spawn(Record(40));
    Frames(2);
    enemy.StartChainsaw();
    EXPECT_TRUE(enemy.IsStunned());
    Engine::Random::Script({0});
    Hit(enemy, 1000);
    EXPECT_FALSE(enemy.IsStaggered());
    EXPECT_EQ(deathCount, 1);
}

TEST_F(EnemyLife, OneFinisherMoveIsItselfSeveralAreCopiesPickedByWeight) {
    auto move = [](float weight) {
        auto made = std::make_shared<Quor::AI::FenwoKill>();
        made->SetWeight(weight);
        return made;
    };
    EnemyController& enemy = Spawn(Record(40));
    std::shared_ptr<Quor::AI::FenwoKill> picked;
    EXPECT_FALSE(enemy.TryGetFenwoKill(picked));  // none authored

    // Weight plays no part when there is a single move: even 0 is picked. The caller gets the
    // shared asset itself and not a copy, so a change made to the picked move would change the
    // asset.
    auto only = move(0.0f);
    enemy.SetCompatibleFenwoKills({only});
    ASSERT_TRUE(enemy.TryGetFenwoKill(picked));
    EXPECT_EQ(picked, only);
    ASSERT_TRUE(enemy.TryGetFenwoKill(picked));
    EXPECT_EQ(picked, only);  // the same asset every time

    auto light = move(1.0f);
    auto heavy = move(3.0f);
    enemy.SetCompatibleFenwoKills({light, heavy});
    // Running sums 1 and 4: the first sum above the roll picks.
    for (const auto& [roll, weight] : {std::pair{0.0, 1.0f}, std::pair{0.99, 1.0f}, std::pair{1.0, 3.0f},
                                       std::pair{4.0, 3.0f}}) {
        // 0 and 0.99 lie below the first sum, 1, and pick the light move; 1 does not, so the
        // second sum, 4, decides. No sum is above a roll of 4, and the last move is then the
        // fallback.
        Engine::Random::Script({roll});
        ASSERT_TRUE(enemy.TryGetFenwoKill(picked)) << roll;
        EXPECT_FLOAT_EQ(picked->Weight(), weight) << roll;
        EXPECT_NE(picked, light) << roll;  // a fresh copy
        EXPECT_NE(picked, heavy) << roll;
    }
    // With several moves a total of 0 yields nothing, unlike the single one above, and the failed
    // pick clears the pointer left from the last success.
    enemy.SetCompatibleFenwoKills({move(0.0f), move(0.0f)});
    EXPECT_FALSE(enemy.TryGetFenwoKill(picked));
    EXPECT_EQ(picked, nullptr);
}

// The bot asks before walking in: the answer matches the pick's and draws nothing.
TEST_F(EnemyLife, WhetherAMoveIsOfferedMatchesThePickWithoutADraw) {
    auto move = [](float weight) {
        auto made = std::make_shared<Quor::AI::FenwoKill>();
        made->SetWeight(weight);
        return made;
    };
    // A lone move needs only to exist; among several, the sum of the weights has to be above 0. So
    // 10 - 20 = -10 offers nothing, while a missing move beside a weight of 2 adds nothing and
    // leaves a total of 2.
    const struct {
        const char* name;
        std::vector<std::shared_ptr<Quor::AI::FenwoKill>> moves;
        bool offered;
    } cases[] = {
        {"none", {}, false},
        {"one of weight 0", {move(0.0f)}, true},
        {"one missing", {nullptr}, false},
        {"two weighted", {move(10.0f), move(5.0f)}, true},
        {"two of weight 0", {move(0.0f), move(0.0f)}, false},
        {"a negative total", {move(10.0f), move(-20.0f)}, false},
        {"a missing one beside a weighted one", {nullptr, move(2.0f)}, true},
    };
    EnemyController& enemy = Spawn(Record(40));
    for (const auto& each : cases) {
        enemy.SetCompatibleFenwoKills(each.moves);
        Engine::Random::Script({0.5});
        EXPECT_EQ(enemy.OffersFenwoKill(), each.offered) << each.name;
        EXPECT_EQ(Engine::Random::ScriptedLeft(), 1u) << each.name;
        std::shared_ptr<Quor::AI::FenwoKill> picked;
        EXPECT_EQ(enemy.TryGetFenwoKill(picked), each.offered) << each.name;
        // Throws away whatever the pick did not draw, so the next case starts with exactly one
        // roll.
        Engine::Random::ClearScript();
    }
}

TEST_F(EnemyLife, HitsStunOnlyAStunnableEnemyAndOnlyAsOftenAsItHasStuns) {
    MakeHero(0.0f);
    EnemyController& never = Spawn(Record(100));
    // A chance of 1 with the stun switched off: the flag is looked at before any roll, so the
    // random sequence stays untouched.
    never.SetStunTuning(false, 1.0f, 1, 2.0f);
    EnemyController& once = Spawn(Record(100));
    once.SetStunTuning(true, 0.5f, 1, 2.0f);
    Frames(2);
    Engine::Random::Script({0.0});
    Hit(never, 1);
    EXPECT_FALSE(never.IsStunned());
    EXPECT_EQ(Engine::Random::ScriptedLeft(), 1u);  // no roll at all
    Engine::Random::ClearScript();

    Engine::Random::Script({0.6});
    Hit(once, 1);
    EXPECT_FALSE(once.IsStunned());  // 0.5 is not above 0.6
    // 0.4 is below the chance of 0.5. The failed roll before it did not use up the single stun.
    Engine::Random::Script({0.4});
    Hit(once, 1);
    EXPECT_TRUE(once.IsStunned());
    Frames(110);
    EXPECT_TRUE(once.IsStunned());
    Frames(15);  // 2 s after the stun
    EXPECT_FALSE(once.IsStunned());
    // A roll of 0 passes the chance of 0.5, so the refusal can only come from the count of stuns.
    Engine::Random::Script({0.0});
    Hit(once, 1);
    EXPECT_FALSE(once.IsStunned());  // its one stun is spent
}

TEST_F(EnemyLife, TheHeroHidingIdlesEnemiesUntilItShowsAgain) {
    EnemyController& enemy = Spawn(Record(40));
    Frames(1);
    Quor::GameplayEvents::HidePlayer(true);
    EXPECT_TRUE(enemy.IsIdle());
    Quor::GameplayEvents::ShowPlayer(true);
    EXPECT_FALSE(enemy.IsIdle());
}

TEST_F(EnemyLife, AShockwaveIdlesForOneSecondUnlessStaggered) {
    EnemyController& enemy = Spawn(Record(40));
    Frames(1);
    enemy.HitWithShockwave({0, 0, 3}, false);
    EXPECT_TRUE(enemy.IsIdle());
    Frames(30);
    // This second hit comes at 0.5 s and does not extend the idle. The check after 62 frames, 1.03
    // s, finds it over, where a restarted second would last until 1.5 s.
    enemy.HitWithShockwave({0, 0, 3}, false);
    Frames(32);
    EXPECT_FALSE(enemy.IsIdle());  // the first idle ends 1 s after the first hit
    enemy.InstantStagger();
    enemy.HitWithShockwave({0, 0, 3}, false);
    EXPECT_FALSE(enemy.IsIdle());
}

TEST_F(EnemyLife, AShockwavePushesTheBodyAndAQuickRecoveryEndsTheIdleWithThePush) {
    // An enemy with a body, built as a template would build it.
    auto makeWithBody = [](const char* name) -> EnemyController& {
        auto& object = Engine::GameObject::Create(name);
        object.SetActive(false);
        object.GetTransform().SetPosition({5, 0, 5});
        object.AddComponent<Quor::Combat::Health>();
        object.AddComponent<Quor::Combat::Combatant>().SetCombatLayers(nullptr, Quor::Combat::CombatLayerType::Enemy);
        auto& body = object.AddComponent<Engine::Rigidbody>();
        // Kinematic and without gravity, so the body does not fall and the end of the push can be
        // predicted.
        body.SetIsKinematic(true);
        body.SetUseGravity(false);
        object.AddComponent<Quor::Tween::Tweener>();
        object.AddComponent<Quor::AI::RigidbodyMover>().SetBody(&body);
        auto& enemy = object.AddComponent<EnemyController>();
        object.SetActive(true);
        Quor::Registries::Enemy definition{1000, nullptr, Record(40)};
        enemy.Initialize(definition);
        return enemy;
    };
    EnemyController& quick = makeWithBody("Quick");
    EnemyController& slow = makeWithBody("Slow");
    Frames(2);
    // The vector is the distance covered: x goes from 5 to 5 + 3 = 8 for both enemies. The flag
    // decides when the idle ends: with the 0.3 s push if true, after the full second if false.
    quick.HitWithShockwave({3, 0, 0}, true);
    slow.HitWithShockwave({3, 0, 0}, false);
    EXPECT_TRUE(quick.IsIdle());
    EXPECT_TRUE(slow.IsIdle());
    Frames(24);  // the 0.3 s push is over
    EXPECT_NEAR(quick.GetTransform().Position().x, 8.0f, 1e-3f);
    EXPECT_NEAR(slow.GetTransform().Position().x, 8.0f, 1e-3f);
    EXPECT_FALSE(quick.IsIdle());
    EXPECT_TRUE(slow.IsIdle());
    // 64 frames in all, 1.07 s, so the slow enemy's second is over too.
    Frames(40);
    EXPECT_FALSE(slow.IsIdle());
}

}  // namespace
}  // namespace EnemyTesting
