// A strike's time window: live for exactly one step by default, or from its
// start to its end time; one hit per entry; the hit credited to the victim.

#include "collider_fixture.h"

#include "weapons/colliders/collision_trigger_delegator.h"
#include "weapons/colliders/contact_combat_collider.h"

namespace ColliderTesting {
namespace {

class StrikeTest : public ColliderFixture {};

TEST_F(StrikeTest, TheDefaultWindowHitsAnOverlappingFighterOnceAndIsGoneTwoStepsLater) {
    Combatant& victim = MakeBodyFighter("Victim", {0, 0, 0}, 5);
    auto& strike = MakeVolume<ContactCombatCollider>({0, 0, 0}, {2, 2, 2});
    strike.SetEffectAmount(30);
    Engine::Ref<Engine::GameObject> object(&strike.GetGameObject());
    EXPECT_FALSE(strike.DetectionCollider()->Enabled());  // waiting until the first step

    Steps(1);
    EXPECT_EQ(Lost(victim), 30);
    EXPECT_TRUE(object);
    Steps(1);
    EXPECT_FALSE(object);  // closed and destroyed in the second step
    Steps(5);
    EXPECT_EQ(Lost(victim), 30);
}

TEST_F(StrikeTest, ALateWindowHitsEachEntryWhileOpenAndStaysWhenToldTo) {
    Combatant& first = MakeBodyFighter("First", {0, 0, 0}, 5);
    Combatant& second = MakeBodyFighter("Second", {10, 0, 0}, 6);
    auto& strike = MakeVolume<ContactCombatCollider>({0, 0, 0}, {2, 2, 2});
    strike.SetEffectAmount(10);
    strike.SetWindow(0.5f, 1.0f, false);
    Engine::Transform& secondAt = second.GetTransform();

    Steps(24);  // 0.48 s: the window is not open yet
    EXPECT_EQ(Lost(first), 0);
    Steps(5);  // 0.58 s: open; the fighter already inside counts as entering
    EXPECT_EQ(Lost(first), 10);
    secondAt.SetPosition({0.5f, 0, 0});
    Steps(2);
    EXPECT_EQ(Lost(second), 10);
    EXPECT_EQ(Lost(first), 10);  // staying inside is no new hit
    secondAt.SetPosition({10, 0, 0});
    Steps(2);
    secondAt.SetPosition({0.5f, 0, 0});
    Steps(2);
    EXPECT_EQ(Lost(second), 20);  // left and came back while open

    Steps(20);  // past 1.0 s: closed but kept
    EXPECT_FALSE(strike.DetectionCollider()->Enabled());
    secondAt.SetPosition({10, 0, 0});
    Steps(2);
    secondAt.SetPosition({0.5f, 0, 0});
    Steps(2);
    EXPECT_EQ(Lost(second), 20);
    EXPECT_FALSE(strike.GetGameObject().IsDestroyQueued());

    // A reset timer waits again, then opens once more.
    strike.ResetTimer();
    Steps(1);
    EXPECT_FALSE(strike.DetectionCollider()->Enabled());
    Steps(26);
    EXPECT_EQ(Lost(second), 30);
    EXPECT_EQ(Lost(first), 20);
}

TEST_F(StrikeTest, AHitOnTheHeroCarriesTheHerosOwnIdAndMeleeDamage) {
    Combatant& hero = MakeHero({0, 0, 0}, 10);
    Combatant& owner = MakeFighter("Owner", {0, 0, -3}, CombatLayerType::Enemy, 7);
    auto& strike = MakeVolume<ContactCombatCollider>({0, 0, 0}, {2, 2, 2}, &owner.GetTransform());
    strike.SetEffectAmount(25);
    strike.SetEffectType(DamageType::FireDamage);
    EXPECT_EQ(strike.Owner(), &owner);  // the nearest fighter above it

    Steps(1);
    const auto& blow = hero.GetHealth()->FinalBlow();
    ASSERT_TRUE(blow.has_value());
    EXPECT_EQ(blow->EntityId(), 42);
    EXPECT_EQ(blow->EffectType(), DamageType::FireDamage | DamageType::MeleeDamage);
    EXPECT_EQ(blow->Source(), Quor::Combat::DamageSource::Enemy);
    EXPECT_EQ(blow->BaseDamage(), 25);
}

TEST_F(StrikeTest, ACollidingObjectWithoutAFighterIsIgnored) {
    auto& wall = MakeWall({0, 1, 0}, {1, 1, 1});
    AddBody(wall);
    auto& strike = MakeVolume<ContactCombatCollider>({0, 0, 0}, {2, 2, 2});
    strike.SetEffectAmount(25);
    Steps(2);
    EXPECT_FALSE(Logged(Engine::Log::Level::Error, ""));
}

}  // namespace
}  // namespace ColliderTesting

namespace ColliderTesting {
namespace {

TEST_F(StrikeTest, TheDelegatorRelaysOnlyTheEventsSomeoneHears) {
    Combatant& visitor = MakeBodyFighter("Visitor", {10, 0, 0}, 5);
    auto& relay = MakeVolume<CollisionTriggerDelegator>({0, 0, 0}, {2, 2, 2});
    std::vector<Engine::Collider*> entered;
    std::vector<Engine::Collider*> exited;
    auto onEnter = relay.TriggerEntered.Subscribe([&](Engine::Collider& other) { entered.push_back(&other); });
    auto onExit = relay.TriggerExited.Subscribe([&](Engine::Collider& other) { exited.push_back(&other); });
    visitor.GetTransform().SetPosition({0.5f, 0, 0});
    Steps(3);  // stays go unheard: nobody subscribed to them
    auto* body = visitor.GetGameObject().GetComponent<Engine::Collider>();
    EXPECT_EQ(entered, std::vector<Engine::Collider*>({body}));
    EXPECT_TRUE(exited.empty());
    visitor.GetTransform().SetPosition({10, 0, 0});
    Steps(1);
    EXPECT_EQ(exited, std::vector<Engine::Collider*>({body}));
}

}  // namespace
}  // namespace ColliderTesting
