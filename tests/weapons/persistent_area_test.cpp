// A lingering damage area: its window lasts as long as its effect's ticks,
// the one effect is shared by everyone inside, an area without an owner
// deals its ticks as attacker 0, and a type that cannot tick ends the area.

#include "collider_fixture.h"

#include "combat/ticking_effect.h"
#include "gameplay/ability_config.h"
#include "weapons/colliders/persistent_combat_collider.h"

namespace ColliderTesting {
namespace {

class PersistentAreaTest : public ColliderFixture {
protected:
    // A fire area of 50 per second for 1 s (0.5 s ticks of 25) at the origin.
    PersistentCombatCollider& MakeArea(float startTime, Engine::Transform* parent = nullptr) {
        auto& object = Engine::GameObject::Create("Area", parent);
        object.SetActive(false);
        object.GetTransform().SetPosition({0, 0, 0});
        auto& box = object.AddComponent<Engine::BoxCollider>();
        box.SetSize({3, 2, 3});
        box.SetIsTrigger(true);
        auto& area = object.AddComponent<PersistentCombatCollider>();
        area.SetWindow(startTime, 0.01f, true);
        area.SetEffectType(DamageType::FireDamage);
        object.SetActive(true);
        return area;
    }
};

TEST_F(PersistentAreaTest, TheWindowLastsAsLongAsTheTicksFromItsStart) {
    MakeHero({20, 0, 0});
    for (const float start : {0.0f, 0.3f}) {
        PersistentCombatCollider& area = MakeArea(start);
        ASSERT_NE(area.Effect(), nullptr);
        EXPECT_EQ(area.Effect()->TickCount(), 2);
        EXPECT_FLOAT_EQ(area.EndTime(), start + 1.0f) << start;
    }
}

TEST_F(PersistentAreaTest, AFighterStandingInsideTakesEveryTickAndTheAreaGoes) {
    MakeHero({20, 0, 0});
    Combatant& victim = MakeBodyFighter("Victim", {0, 0, 0}, 5);
    PersistentCombatCollider& area = MakeArea(0.0f);
    Engine::Ref<Engine::GameObject> object(&area.GetGameObject());
    Steps(24);
    EXPECT_EQ(Lost(victim), 0);  // 0.48 s inside: no tick yet
    Steps(30);
    EXPECT_EQ(Lost(victim), 50);  // two ticks of 25
    EXPECT_FALSE(object);
}

TEST_F(PersistentAreaTest, TheFirstStepInsideCountsLikeEveryLaterOne) {
    // Ticks of one physics step: every step inside deals one tick.
    auto config = std::make_shared<Quor::AbilityConfig>();
    config->fireTickLength = kStep;
    controller->SetAbilityConfig(config);
    MakeHero({20, 0, 0});
    Combatant& victim = MakeBodyFighter("Victim", {0, 0, 0}, 5);
    PersistentCombatCollider& area = MakeArea(0.0f);
    ASSERT_EQ(area.Effect()->TickCount(), 50);
    Steps(1);  // reported as an enter
    EXPECT_EQ(Lost(victim), 1);
    Steps(3);
    EXPECT_EQ(Lost(victim), 4);
}

TEST_F(PersistentAreaTest, TwoFightersInsideRunThroughTheCountTwiceAsFast) {
    MakeHero({20, 0, 0});
    Combatant& a = MakeBodyFighter("A", {-0.6f, 0, 0}, 5);
    Combatant& b = MakeBodyFighter("B", {0.6f, 0, 0}, 6);
    PersistentCombatCollider& area = MakeArea(0.0f);
    Steps(27);  // 0.54 s: both ticks have landed
    EXPECT_EQ(Lost(a) + Lost(b), 50);
    EXPECT_TRUE(area.Effect()->IsFinished());
    Steps(30);
    EXPECT_EQ(Lost(a) + Lost(b), 50);
}

TEST_F(PersistentAreaTest, TheTicksCarryTheOwnersIdOrZeroWithoutOne) {
    MakeHero({20, 0, 0});
    Combatant& owner = MakeFighter("Owner", {0, 0, -8}, CombatLayerType::Enemy, 7);
    for (const bool owned : {true, false}) {
        Combatant& victim = MakeBodyFighter("Victim", {0, 0, 0}, 5, 10);
        PersistentCombatCollider& area = MakeArea(0.0f, owned ? &owner.GetTransform() : nullptr);
        EXPECT_EQ(area.Owner(), owned ? &owner : nullptr);
        Steps(30);
        const auto& blow = victim.GetHealth()->FinalBlow();
        ASSERT_TRUE(blow.has_value()) << owned;
        EXPECT_EQ(blow->EntityId(), owned ? 7 : 0);
        EXPECT_EQ(blow->EffectType(), DamageType::FireDamage);
        Steps(30);
        Engine::DestroyImmediate(victim.GetGameObject());
    }
}

TEST_F(PersistentAreaTest, ATypeThatCannotTickKeepsItsEndAndGoesAtItsFirstContact) {
    MakeHero({20, 0, 0});
    Combatant& victim = MakeBodyFighter("Victim", {10, 0, 0}, 5);
    auto& object = Engine::GameObject::Create("Area");
    object.SetActive(false);
    auto& box = object.AddComponent<Engine::BoxCollider>();
    box.SetSize({3, 2, 3});
    box.SetIsTrigger(true);
    auto& area = object.AddComponent<PersistentCombatCollider>();
    area.SetWindow(0.0f, 5.0f, true);
    area.SetEffectType(DamageType::PhysicalDamage);
    object.SetActive(true);
    EXPECT_TRUE(Logged(Engine::Log::Level::Error, "Unhandled ticking effect type"));
    EXPECT_FLOAT_EQ(area.EndTime(), 5.0f);
    Engine::Ref<Engine::GameObject> ref(&object);
    Steps(10);
    EXPECT_TRUE(ref);  // nobody inside yet
    victim.GetTransform().SetPosition({0, 0, 0});
    Steps(2);
    EXPECT_FALSE(ref);
    EXPECT_EQ(Lost(victim), 0);
}

}  // namespace
}  // namespace ColliderTesting
