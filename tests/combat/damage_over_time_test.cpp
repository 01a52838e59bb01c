// Damage over time: the factory's numbers, the ticks on the engine's frame
// loop (fixed steps, time scale), stacking, refresh, and the one visual per type.

#include "combat_fixture.h"

#include "gameplay/gameplay_controller.h"
#include "core/i_poolable_object.h"
#include "core/pool_manager.h"
#include "engine/content/content.h"
#include "engine/content/registry.h"
#include "engine/content/type_builder.h"
#include "engine/object/game_object.h"
#include "engine/runtime/time.h"
#include "gameplay/ability_config.h"
#include "hero/player/player_controller.h"
#include "combat/ticking_effect.h"

#include <gtest/gtest.h>

#include <cmath>

namespace CombatTesting {
namespace {

// Drives damage over time on fighters and records what reaches their health. The fixture registers
// a visual that counts its leases and returns, loads two effect templates and gives them to a
// gameplay controller through a shared config. Target() then makes a fighter whose hits land in
// ticks, stamped relative to start. Most tests apply effects to a fighter and advance the engine
// with Frames(); others call the factory directly, and one of those steps the effect by hand with
// Update(). The component must be registered before the templates load, and a target needs one
// frame before effects are applied.
class TestPooledVisual : public Engine::Component, public Quor::Utils::IPoolableObject {
public:
    void InitPoolableObject() override { ++leases; }
    void ReturnPoolableObject() override {
        ++returns;
        // The visual hands its own object back to the pool. The stacking test reads the counters
        // after this, so it relies on the object being switched off here and not destroyed.
        Quor::Utils::PoolManager::Instance().ReturnLeasedObj(GetGameObject());
    }
    static void Describe(Engine::Content::TypeBuilder<TestPooledVisual>&) {}
    int leases = 0;
    int returns = 0;
};

class DamageOverTimeTest : public CombatFixture {
protected:
    void SetUp() override {
        CombatFixture::SetUp();
        // Comes before the templates are loaded, because the burn visual brings this component
        // with it.
        Engine::Content::Registry::Get().RegisterComponent<TestPooledVisual>("TestPooledVisual");
        Engine::Content::SetRoot(QUOR_COMBAT_TEST_DATA);
        config = std::make_shared<Quor::AbilityConfig>();
        config->fireDamageVfxPrefab = Engine::Content::LoadTemplate("templates/fx/burn");
        // The two templates cover both ways a visual can end: the fire visual carries
        // TestPooledVisual and goes back to the pool, while the magic one is not poolable and is
        // destroyed.
        config->damageOverTimeVfxPrefab = Engine::Content::LoadTemplate("templates/fx/plain_glow");
        // A fatal failure in SetUp keeps gtest from running the test body, so no test goes on with
        // a missing template.
        ASSERT_TRUE(config->fireDamageVfxPrefab && config->damageOverTimeVfxPrefab);
        controller = &Engine::GameObject::Create("GameplayController").AddComponent<Quor::GameplayController>();
        // The factory is given no config by its callers. It works from this shared object, which
        // is why a test can change a tick length through config and see the next Create() react.
        controller->SetAbilityConfig(config);
    }
    void TearDown() override {
        config.reset();
        CombatFixture::TearDown();
    }

    // A fighter with 1000 health whose hits are recorded with the game time of their physics step.
    Combatant& Target(int entityId = 9) {
        // With 1000 health the small ticks of these tests never kill the fighter, so the recorded
        // hits are not cut short by a death.
        Combatant& fighter = MakeFighter(Data(1000));
        fighter.SetEntityId(entityId);
        // Health takes its starting values at the end of its first frame, so the clock and the
        // recording start after it.
        Frames(1);
        start = Engine::Time::GetTime();
        // The subscription is stored in the fixture because the hits arrive after this helper has
        // returned.
        subscription = fighter.GetHealth()->HealthReduced.Subscribe([this](const CombatDamageResult& r, Engine::Transform&) {
            // Uses the fixed clock, not the frame clock, since ticks are dealt on physics steps.
            ticks.push_back({Engine::Time::FixedTime() - start, r.GetTotalDamage(), r.Source()});
        });
        return fighter;
    }

    // One recorded hit: seconds of game time since start, total damage, and the side it came from.
    struct TickRecord {
        double at;
        int damage;
        DamageSource source;
    };
    std::vector<TickRecord> ticks;
    Engine::Subscription subscription;
    double start = 0.0;
    std::shared_ptr<Quor::AbilityConfig> config;
    Quor::GameplayController* controller = nullptr;
};

// Input and expected result for one factory call. The tick length is 0.5 s in all cases.
struct FactoryCase {
    int damagePerSecond;
    float duration;
    int damagePerTick, tickCount;
};

class TickingFactory : public DamageOverTimeTest, public ::testing::WithParamInterface<FactoryCase> {};

TEST_P(TickingFactory, DamagePerTickAndCount) {
    Combatant& fighter = MakeFighter(Data(10));
    auto effect = TickingEffectFactory::Create(fighter, GetParam().damagePerSecond, GetParam().duration,
                                               DamageType::FireDamage, DamageSource::Player, 3);
    ASSERT_TRUE(effect);
    // The cast to a reference throws if the factory made another kind of effect, which fails the
    // test. The effect is never applied or updated here, so the fighter's 10 health plays no part.
    auto& damage = dynamic_cast<DamageTickingEffect&>(*effect);
    EXPECT_EQ(damage.DamagePerTick(), GetParam().damagePerTick);
    EXPECT_EQ(damage.TickCount(), GetParam().tickCount);
    EXPECT_FLOAT_EQ(damage.TickTime(), 0.5f);
}

// Damage per tick is the rate times 0.5 s: 10 gives 5, 1 gives 0.5 and becomes 1, 3 gives 1.5 and
// becomes 2. The count is the duration over 0.5 s, rounded with halves going up: 2.0 s gives 4,
// 1.25 s gives 2.5 and becomes 3, 0.2 s gives 0.4 and becomes 0.
INSTANTIATE_TEST_SUITE_P(Cases, TickingFactory,
                         ::testing::Values(FactoryCase{10, 2.0f, 5, 4}, FactoryCase{1, 2.0f, 1, 4},
                                           FactoryCase{10, 0.2f, 5, 0}, FactoryCase{3, 1.25f, 2, 3}));

TEST_F(DamageOverTimeTest, FactoryRefusesOtherTypesAndTickLengthsNotAboveZero) {
    Combatant& fighter = MakeFighter(Data(10));
    EXPECT_FALSE(TickingEffectFactory::Create(fighter, 10, 2, DamageType::PhysicalDamage, DamageSource::Player, 0));
    EXPECT_TRUE(Logged(Engine::Log::Level::Error, "Unhandled ticking effect type: 4"));
    // A tick length of zero could never use up the gathered time, so the factory has to refuse it
    // and return null.
    config->magicTickLength = 0.0f;
    EXPECT_FALSE(TickingEffectFactory::Create(fighter, 10, 2, DamageType::MagicDamage, DamageSource::Player, 0));
    EXPECT_TRUE(Logged(Engine::Log::Level::Error, "tick length must be above 0"));
    // The same refusal by way of the fighter: the null effect is not stored, and no visual is left
    // behind for it.
    fighter.ApplyTickingEffect(10, 2, DamageType::MagicDamage, 1);
    EXPECT_EQ(fighter.TickingEffectCount(), 0u);
    EXPECT_EQ(fighter.TickingVfx(DamageType::MagicDamage), nullptr);
}

TEST_F(DamageOverTimeTest, TicksOnThePhysicsStepEveryTickTime) {
    Combatant& fighter = Target();
    fighter.ApplyTickingEffect(10, 2.0f, DamageType::FireDamage, 77);
    // Runs a full second past the effect's 2 s, so a fifth tick would be caught.
    Frames(180);  // 3 s
    ASSERT_EQ(ticks.size(), 4u);
    for (std::size_t i = 0; i < ticks.size(); ++i) {
        // Expected at 0.5, 1.0, 1.5 and 2.0 s. A tick can only fall on a physics step, hence the
        // slack of one step; the 1e-6 covers rounding.
        EXPECT_NEAR(ticks[i].at, 0.5 * static_cast<double>(i + 1), Engine::Time::FixedDeltaTime() + 1e-6);
        EXPECT_EQ(ticks[i].damage, 5);
        EXPECT_EQ(ticks[i].source, DamageSource::Player);  // an enemy fighter is hit by the hero's side
    }
    // Four ticks of 5 from 1000 leave 980, and the finished effect has been removed from the
    // fighter.
    EXPECT_EQ(fighter.GetHealth()->CurrentHealth(), 980);
    EXPECT_EQ(fighter.TickingEffectCount(), 0u);
    ASSERT_TRUE(fighter.GetHealth()->FinalBlow() == std::nullopt);
}

TEST_F(DamageOverTimeTest, ShortEffectStillTicksOnce) {
    Combatant& fighter = Target();
    // The duration is shorter than one tick and the factory counts 0 ticks for it, yet one tick is
    // dealt. It falls at 0.5 s, after the nominal 0.2 s have passed.
    fighter.ApplyTickingEffect(10, 0.2f, DamageType::MagicDamage, 1);
    Frames(120);
    ASSERT_EQ(ticks.size(), 1u);
    EXPECT_NEAR(ticks[0].at, 0.5, Engine::Time::FixedDeltaTime() + 1e-6);
}

TEST_F(DamageOverTimeTest, TwoSourcesStackWithOneVisualPooledWhenTheSecondEnds) {
    Combatant& fighter = Target();
    fighter.ApplyTickingEffect(10, 1.0f, DamageType::FireDamage, 1);
    Engine::GameObject* visual = fighter.TickingVfx(DamageType::FireDamage);
    ASSERT_NE(visual, nullptr);
    // The visual hangs under the fighter's transform, so it moves along with it.
    EXPECT_EQ(&visual->GetTransform().Parent()->GetGameObject(), &fighter.GetGameObject());
    auto* pooled = visual->GetComponent<TestPooledVisual>();
    ASSERT_NE(pooled, nullptr);
    EXPECT_EQ(pooled->leases, 1);
    // A different source id adds a second effect beside the first. The visual belongs to the
    // damage type, so the existing one is reused and no second lease is made.
    fighter.ApplyTickingEffect(20, 2.0f, DamageType::FireDamage, 2);
    EXPECT_EQ(fighter.TickingEffectCount(), 2u);
    EXPECT_EQ(fighter.TickingVfx(DamageType::FireDamage), visual);
    Frames(75);  // 1.25 s: the first source is done
    EXPECT_EQ(fighter.TickingEffectCount(), 1u);
    EXPECT_EQ(fighter.TickingVfx(DamageType::FireDamage), visual);
    // The first effect's end must not take the visual away while another of the same type is
    // running.
    EXPECT_EQ(pooled->returns, 0);
    Frames(60);  // 2.25 s: the second is done too
    EXPECT_EQ(fighter.TickingEffectCount(), 0u);
    EXPECT_EQ(fighter.TickingVfx(DamageType::FireDamage), nullptr);
    EXPECT_EQ(pooled->returns, 1);
    // Reading the visual here is valid because a pooled object is only made inactive.
    EXPECT_FALSE(visual->ActiveSelf());
    int damage = 0;
    for (const auto& tick : ticks) damage += tick.damage;
    // The first source deals 2 ticks of 5 in 1 s, the second 4 ticks of 10 in 2 s, 50 in all.
    EXPECT_EQ(damage, 2 * 5 + 4 * 10);
}

TEST_F(DamageOverTimeTest, VisualThatIsNotPoolableIsDestroyed) {
    Combatant& fighter = Target();
    fighter.ApplyTickingEffect(10, 0.5f, DamageType::MagicDamage, 1);
    // Held as a Ref, which turns false once the object is destroyed; a raw pointer could not show
    // that.
    Engine::Ref<Engine::GameObject> visual = fighter.TickingVfx(DamageType::MagicDamage);
    ASSERT_TRUE(visual);
    Frames(60);
    EXPECT_FALSE(visual);
}

TEST_F(DamageOverTimeTest, ReapplyingRestartsTheCountAtTheOldDamage) {
    Combatant& fighter = Target();
    fighter.ApplyTickingEffect(10, 2.0f, DamageType::FireDamage, 5);
    Frames(95);  // past 1.5 s: 3 ticks
    ASSERT_EQ(ticks.size(), 3u);
    // The same source id restarts the running effect. A new effect would deal 25 per tick for 20
    // ticks; what happens is 4 more ticks of the old 5, so the total is 3 + 4 = 7.
    fighter.ApplyTickingEffect(50, 10.0f, DamageType::FireDamage, 5);
    // Five seconds leave room for ten ticks, so a count of 7 shows that the new duration was not
    // taken over.
    Frames(300);
    ASSERT_EQ(ticks.size(), 7u);
    for (const auto& tick : ticks) EXPECT_EQ(tick.damage, 5);
}

TEST_F(DamageOverTimeTest, LongStepRunsSeveralTicksAtOnce) {
    Combatant& fighter = Target();
    // The effect is not handed to the fighter, so the frame loop does not advance it and the
    // Update() calls below are its only source of time.
    auto effect = TickingEffectFactory::Create(fighter, 10, 2.0f, DamageType::FireDamage, DamageSource::Enemy, 4);
    effect->Update(0.25f);
    EXPECT_TRUE(ticks.empty());
    effect->Update(1.0f);  // 1.25 s gathered: two ticks, 0.25 s carried
    EXPECT_EQ(ticks.size(), 2u);
    // The carried 0.25 s and this 0.25 s make up the third tick.
    effect->Update(0.25f);
    EXPECT_EQ(ticks.size(), 3u);
    effect->Update(5.0f);  // only the one tick left
    EXPECT_EQ(ticks.size(), 4u);
    EXPECT_TRUE(effect->IsFinished());
    // A finished effect ignores further time.
    effect->Update(5.0f);
    EXPECT_EQ(ticks.size(), 4u);
}

TEST_F(DamageOverTimeTest, TicksFollowTheTimeScale) {
    Combatant& fighter = Target();
    Engine::Time::SetTimeScale(0.5);
    fighter.ApplyTickingEffect(10, 1.0f, DamageType::FireDamage, 1);
    Frames(55);  // 0.92 s real, 0.46 s of game time
    EXPECT_TRUE(ticks.empty());
    Frames(10);  // past 1 s real
    // 65 frames are about 1.08 s real and 0.54 s of game time, just past the first tick at 0.5 s.
    EXPECT_EQ(ticks.size(), 1u);
    Engine::Time::SetTimeScale(0.0);
    // At scale zero five real seconds add no game time, and the gathered part of the next tick is
    // kept.
    Frames(300);
    EXPECT_EQ(ticks.size(), 1u);
    Engine::Time::SetTimeScale(1.0);
    // Adds about 0.58 s at full speed, which brings game time to about 1.13 s and past the second
    // tick.
    Frames(35);
    EXPECT_EQ(ticks.size(), 2u);
}

TEST_F(DamageOverTimeTest, HerosFighterIsBurnedByTheEnemySideWithItsOwnId) {
    auto& object = Engine::GameObject::Create("Hero");
    // Put together while inactive, so that layers, id, maximum health and tag are all in place
    // when the hero first becomes active.
    object.SetActive(false);
    object.AddComponent<Health>();
    auto& hero = object.AddComponent<Combatant>();
    hero.SetCombatLayers(nullptr, CombatLayerType::Player);
    hero.SetEntityId(42);
    hero.IncreaseCombatAttribute(CombatantAttributes::MaxHealth, CombatantAttributeModType::Flat, 100);
    object.SetTag("Player");  // the hero's tag marks the side hit by enemies
    object.SetActive(true);
    Frames(1);
    std::vector<DamageSource> sources;
    auto sub = hero.GetHealth()->HealthReduced.Subscribe(
        [&](const CombatDamageResult& r, Engine::Transform&) { sources.push_back(r.Source()); });
    hero.ApplyTickingEffect(10, 0.5f, DamageType::FireDamage, 1234);
    Frames(40);
    // Comparing whole vectors also checks the count: 0.5 s gives exactly one tick.
    EXPECT_EQ(sources, std::vector<DamageSource>{DamageSource::Enemy});
    ASSERT_EQ(hero.GetHealth()->CurrentHealth(), 95);
    // The first effect has ended, so the same source id starts a fresh one with its own damage.
    // Its single tick of 200 × 0.5 = 100 is more than the 95 health left.
    hero.ApplyTickingEffect(200, 0.5f, DamageType::FireDamage, 1234);
    Frames(40);
    ASSERT_TRUE(hero.GetHealth()->FinalBlow().has_value());
    // The killing hit carries the burned fighter's own entity id, not the source id 1234 passed to
    // ApplyTickingEffect().
    EXPECT_EQ(hero.GetHealth()->FinalBlow()->EntityId(), 42);
}

}  // namespace
}  // namespace CombatTesting
