// The hit responders in flight (pierce, bounce, ricochet) and called on
// their own (headshot, inferno, the factory).

#include "shot_fixture.h"

#include "engine/physics/collider.h"
#include "engine/random/random.h"
#include "weapons/projectiles/hit_responder_factory.h"
#include "weapons/projectiles/hit_responder_tuning.h"
#include "weapons/projectiles/hit_responders.h"
#include "weapons/projectiles/i_shot_target.h"
#include "weapons/projectiles/projectile_hit_data.h"

#include <glm/geometric.hpp>

#include <cmath>

namespace ShotTesting {
namespace {

// Checks hit responders in two ways. Flight tests fire a real shot at 10 units per second, 0.2 per
// step, and read the outcome from enemy health, the shot's heading and whether it still flies.
// Direct tests leave the shot where it is and pass a hand-made hit to RespondToHit, which isolates
// one answer from movement and collision. Random draws are scripted wherever a chance decides.
// Enemies start at 1000 health, so 1000 minus the current health is the damage taken.
class ResponderTest : public ShotFixture {
protected:
    void SetUp() override {
        ShotFixture::SetUp();
        // Stands 20 units to the side, clear of the shots along z. The id 42 lets a test recognise
        // the hero as the source of a kill.
        hero = &MakeFighter("Hero", {20, 0, 0}, CombatLayerType::Player, 42);
    }
    // A straight hero shot from the origin along +z carrying `damage`.
    Projectile& Shot(int damage, std::initializer_list<HitResponderType> types, glm::vec3 forward = {0, 0, 1},
                     float speed = 10.0f) {
        // Damage and responders are set after firing but before the first step, so they are in
        // place for the first hit. Responders are added in the order listed.
        Projectile& shot = Fire("shot_linear", *hero, {0, 0.5f, 0}, forward, speed);
        shot.SetDamage(damage);
        for (HitResponderType type : types) shot.AddHitResponder(HitResponderFactory::Create(type));
        return shot;
    }
    // Fills in only the collider and the point, here the object's own position. Normal and move
    // distance keep their defaults, so a test of a bounce must set them itself.
    static ProjectileHitData HitOn(Engine::GameObject& object) {
        ProjectileHitData hit;
        hit.collider = object.GetComponent<Engine::Collider>();
        hit.hitPoint = object.GetTransform().Position();
        return hit;
    }
    Combatant* hero = nullptr;
};

TEST_F(ResponderTest, PierceCarriesRoundedFalloffAndEndsOnTheThirdHit) {
    auto& first = MakeEnemy("First", {0, 1, 2});
    auto& second = MakeEnemy("Second", {0, 1, 4});
    auto& third = MakeEnemy("Third", {0, 1, 6});
    Projectile& shot = Shot(100, {HitResponderType::Pierce});
    // 60 steps are 12 units of flight. A shot that survived the third hit would be far beyond z =
    // 7 by now, which is what the last check relies on.
    Steps(60);
    EXPECT_EQ(1000 - HealthOf(first), 100);
    EXPECT_EQ(1000 - HealthOf(second), 66);                          // round(100 × 0.66)
    EXPECT_EQ(1000 - HealthOf(third), 29);                           // round(66 × 0.66²)
    EXPECT_FALSE(shot.IsInFlight());
    EXPECT_LT(shot.GetTransform().Position().z, 7.0f);  // ended at the third, not flown on
}

TEST_F(ResponderTest, PierceWithBounceOnAnEnemyKeepsThePierceFactorOnly) {
    auto& first = MakeEnemy("First", {0, 1, 2});
    auto& second = MakeEnemy("Second", {0, 1, 4});
    Projectile& shot = Shot(100, {HitResponderType::Bounce, HitResponderType::Pierce});
    Steps(30);
    EXPECT_EQ(1000 - HealthOf(first), 100);
    // Were the bounce's 0.5 applied as well, the second enemy would lose 33 instead of 66.
    EXPECT_EQ(1000 - HealthOf(second), 66);
    // Two hits are still below the pierce limit of three, and 6 units of flight have carried the
    // shot past both enemies.
    EXPECT_TRUE(shot.IsInFlight());
}

TEST_F(ResponderTest, PierceEndsOnAWall) {
    MakeWall({0, 1, 2}, {4, 2, 0.2f});
    Projectile& shot = Shot(100, {HitResponderType::Pierce});
    // The wall's near face is at z = 1.9, about ten steps away, so 20 steps leave ample time for
    // the hit.
    Steps(20);
    EXPECT_FALSE(shot.IsInFlight());
}

TEST_F(ResponderTest, BounceTurnsOffWallsAndEndsOnTheThirdStillTurned) {
    MakeWall({0, 1, 1.5f}, {6, 2, 0.2f});
    MakeWall({0, 1, -1.5f}, {6, 2, 0.2f});
    Projectile& shot = Shot(100, {HitResponderType::Bounce});
    int turns = 0;
    float heading = shot.GetTransform().Forward().z;
    // Stepping singly matters: two turns within one step would cancel out and go uncounted. The
    // inner faces are 2.8 apart and a step covers 0.2, so that cannot happen. The 200 is only a
    // stop for a shot that never ends.
    for (int i = 0; i < 200 && shot.IsInFlight(); ++i) {
        Steps(1);
        const float now = shot.GetTransform().Forward().z;
        // A negative product means that the z heading changed sign since the last step.
        if (now * heading < 0.0f) ++turns;
        heading = now;
    }
    EXPECT_FALSE(shot.IsInFlight());
    EXPECT_EQ(turns, 3);  // the third bounce still turns the shot before it ends
    // The third bounce's own factor never reaches the damage, because that bounce ends the shot;
    // 12.5 rounds up to 13.
    EXPECT_EQ(shot.Damage(), 13);  // 100 → 50 → round(50 × 0.25)
}

// Kept as the game has it: the bounce that ends the shot (the third, with
// the default limit) still turns it and moves it along the reflected path.
TEST_F(ResponderTest, TheThirdBounceStillTurnsAndMovesTheShotItEnds) {
    Engine::GameObject& wall = MakeWall({0, 1, 3}, {6, 2, 0.2f});
    // Carries no responder of its own: the one below is called directly, and no step is run that
    // could move the shot.
    Projectile& shot = Shot(100, {});
    BounceHitResponder bounce;
    ProjectileHitData hit = HitOn(wall);
    hit.hitPoint = {0, 0.5f, 2.9f};
    // Stays the same for all three calls although the shot alternates direction. Reflection gives
    // the same result for a normal and its opposite, so the heading flips each time.
    hit.hitNormal = {0, 0, -1};
    hit.moveDistance = 0.2f;
    for (int n = 1; n <= 3; ++n) {
        Engine::Transform& trans = shot.GetTransform();
        // Put back before each call, since the previous bounce moved the shot. The first ends at
        // 2.9 - 0.15 = 2.75, the second, now heading +z, at 3.05.
        trans.SetPosition({0, 0.5f, 2.85f});  // 0.05 short of the hit point
        const float heading = trans.Forward().z;
        const HitResponseData answer = bounce.RespondToHit(hit, shot, {});
        const float turned = trans.Forward().z;
        EXPECT_NEAR(turned, -heading, 1e-5f) << n;
        // The step's remaining 0.15 continues from the hit point along the reflection.
        EXPECT_NEAR(trans.Position().z, 2.9f + turned * 0.15f, 1e-4f) << n;
        // One responder object serves all three calls, so its count carries over: 0.5, 0.25,
        // 0.125.
        EXPECT_FLOAT_EQ(answer.damageModifier, std::pow(0.5f, static_cast<float>(n))) << n;
        EXPECT_EQ(answer.shouldBeDestroyed, n == 3) << n;
    }
}

TEST_F(ResponderTest, BounceOnAWallLetsTheShotHitAnEnemyAgain) {
    auto& enemy = MakeEnemy("Enemy", {0, 1, 2});
    MakeWall({0, 1, 3.6f}, {6, 2, 0.2f});  // behind the enemy
    Projectile& shot = Shot(100, {HitResponderType::Bounce, HitResponderType::Pierce});
    Steps(60);
    // 100 on the way out; the wall keeps the shot by the bounce (66 × 0.5 = 33)
    // and empties its hit set, so the way back hits the same enemy again.
    EXPECT_EQ(1000 - HealthOf(enemy), 133);
    EXPECT_FALSE(shot.IsInFlight());
}

TEST_F(ResponderTest, RicochetTurnsToTheEarlierOfTwoEquallyNearEnemies) {
    auto& hit = MakeEnemy("Hit", {0, 1, 2});
    auto& right = MakeEnemy("Right", {3, 1, 2});
    auto& left = MakeEnemy("Left", {-3, 1, 2});
    (void)hit;
    Steps(1);  // the healths set themselves up
    Projectile& shot = Shot(100, {HitResponderType::Ricochet});
    shot.SetRange(20.0f);
    // Stops as soon as Right is hurt. Flying on, the shot could ricochet from Right to Left and
    // spoil the check that Left was not chosen first.
    for (int i = 0; i < 60 && HealthOf(right) == 1000 && shot.IsInFlight(); ++i) Steps(1);
    EXPECT_LT(HealthOf(right), 1000);
    EXPECT_EQ(HealthOf(left), 1000);
}

TEST_F(ResponderTest, RicochetWithNoCandidateEndsTheShot) {
    auto& only = MakeEnemy("Only", {0, 1, 2});
    Projectile& shot = Shot(100, {HitResponderType::Ricochet});
    shot.SetRange(20.0f);
    // 15 steps are 3 units, far short of the range of 20, so it is the missing candidate that ends
    // the shot.
    Steps(15);
    EXPECT_EQ(1000 - HealthOf(only), 100);
    EXPECT_FALSE(shot.IsInFlight());
}

TEST_F(ResponderTest, RicochetSkipsEnemiesThisShotAlreadyDamaged) {
    auto& a = MakeEnemy("A", {0, 1, 2});
    auto& b = MakeEnemy("B", {3, 1, 2});
    Projectile& shot = Shot(100, {HitResponderType::Ricochet});
    shot.SetRange(20.0f);
    Steps(40);
    // A → B, then from B the only other enemy is A, already damaged: the shot ends.
    EXPECT_EQ(1000 - HealthOf(a), 100);
    // The ricochet carries 0.8 of the damage on: 100 × 0.8 = 80.
    EXPECT_EQ(1000 - HealthOf(b), 80);
    EXPECT_FALSE(shot.IsInFlight());
}

TEST_F(ResponderTest, HeadshotGivesEachFighterOneChance) {
    auto& enemy = MakeEnemy("Target", {0, 1, 5});
    Steps(1);  // the health sets itself up
    Health& health = *enemy.GetHealth();
    // Starting from None makes the checks below fail if the event is never raised. Both are
    // declared before the subscription that writes to them, so they outlive it.
    DamageModifier lastModifiers = DamageModifier::None;
    DamageSource lastSource = DamageSource::None;
    auto reduced = health.HealthReduced.Subscribe([&](const CombatDamageResult& result, Engine::Transform&) {
        lastModifiers = result.Modifiers();
        lastSource = result.Source();
    });
    Projectile& shot = Shot(10, {});
    HeadshotHitResponder responder;
    Engine::Random::Script({0.05});  // within the 0.1 chance
    responder.RespondToHit(HitOn(enemy.GetGameObject()), shot, {});
    EXPECT_TRUE(enemy.IsDead());  // killed through the enemy's own kill
    EXPECT_EQ(lastModifiers, DamageModifier::HideEffect | DamageModifier::HeadShot);
    EXPECT_EQ(lastSource, DamageSource::Player);
    ASSERT_TRUE(health.FinalBlow().has_value());
    EXPECT_EQ(health.FinalBlow()->EntityId(), 42);
    // A draw of 0.0 would succeed if it were taken, so the number left over shows that the chance
    // was not rolled again, even by a new responder.
    Engine::Random::Script({0.0});
    HeadshotHitResponder fresh;  // a later shot's responder
    fresh.RespondToHit(HitOn(enemy.GetGameObject()), shot, {});
    EXPECT_EQ(Engine::Random::ScriptedLeft(), 1u);  // no second draw
}

TEST_F(ResponderTest, HeadshotOnAFighterWithoutAKillSwitchSpendsTheChance) {
    auto& enemy = MakeEnemy("NoSwitch", {0, 1, 5});
    Health& health = *enemy.GetHealth();
    Combatant& fighter = *enemy.GetCombatant();
    // The references above are taken first because `enemy` dangles once this takes effect. The
    // cast names the component as what is destroyed, so the object keeps its health and fighter.
    // The step below lets the removal happen, and the assertion confirms it.
    Engine::Destroy(static_cast<Engine::Component&>(enemy));  // a fighter that cannot be killed outright
    Steps(1);
    ASSERT_EQ(health.GetGameObject().GetComponent<IShotTargetEnemy>(), nullptr);
    Projectile& shot = Shot(10, {});
    HeadshotHitResponder responder;
    Engine::Random::Script({0.0});
    const HitResponseData answer = responder.RespondToHit(HitOn(health.GetGameObject()), shot, {});
    // The roll succeeds, but with nothing to kill through, the target keeps its full health; the
    // shot ends and the fighter's one chance is gone all the same.
    EXPECT_TRUE(answer.shouldBeDestroyed);
    EXPECT_FALSE(fighter.IsVulnerableToHeadshot());
    EXPECT_EQ(health.CurrentHealth(), 1000);
}

TEST_F(ResponderTest, InfernoBurnsOnlyOtherEnemiesStrictlyWithinItsDistance) {
    auto& hit = MakeEnemy("Hit", {0, 1, 5});
    auto& near = MakeEnemy("Near", {2.9f, 1, 5});
    auto& edge = MakeEnemy("Edge", {-3.0f, 1, 5});
    Projectile& shot = Shot(10, {});
    FlameSkorlInfernoHitResponder responder;
    responder.RespondToHit(HitOn(hit.GetGameObject()), shot, {});
    // The enemy that was hit is the centre and does not burn; Near at 2.9 does, while Edge at
    // exactly 3.0 lies outside the strict limit.
    EXPECT_EQ(hit.GetCombatant()->TickingEffectCount(), 0u);
    EXPECT_EQ(near.GetCombatant()->TickingEffectCount(), 1u);
    EXPECT_EQ(edge.GetCombatant()->TickingEffectCount(), 0u);
}

TEST_F(ResponderTest, InfernoOfAnEnemyShotDoesNothing) {
    auto& hit = MakeEnemy("Hit", {0, 1, 5});
    // Only 1 unit from the hit, well within the distance, so the shooter's side alone explains the
    // missing burn.
    auto& near = MakeEnemy("Near", {1, 1, 5});
    Combatant& gunner = MakeFighter("Gunner", {0, 0, -3}, CombatLayerType::Enemy);
    Projectile& shot = Fire("shot_linear", gunner, {0, 0.5f, 0}, {0, 0, 1}, 10.0f);
    FlameSkorlInfernoHitResponder responder;
    responder.RespondToHit(HitOn(hit.GetGameObject()), shot, {});
    EXPECT_EQ(near.GetCombatant()->TickingEffectCount(), 0u);
}

TEST_F(ResponderTest, FactoryMakesEveryKnownTypeAndRefusesOthers) {
    for (int value = 1; value <= 10; ++value)
        EXPECT_NE(HitResponderFactory::Create(static_cast<HitResponderType>(value)), nullptr) << value;
    EXPECT_EQ(HitResponderFactory::Create(HitResponderType::None), nullptr);
    EXPECT_TRUE(Logged(Engine::Log::Level::Error, "Unhandled hit responder type: None"));
    // A value with no name is refused like None, and the log then shows its number instead.
    EXPECT_EQ(HitResponderFactory::Create(static_cast<HitResponderType>(77)), nullptr);
    EXPECT_TRUE(Logged(Engine::Log::Level::Error, "Unhandled hit responder type: 77"));
}

}  // namespace
}  // namespace ShotTesting
